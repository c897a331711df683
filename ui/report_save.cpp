// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report_save.h"

#include "line_length/identity.h"
#include "ui/report/report_writer.h"
#include "ui/toolkit_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <memory>

namespace ui {
namespace {

QString saveDialogTitle() {
    return QStringLiteral("Сохранить расчёт");
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder opens the dialog at home.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString replaceQuestion(const QString& fileName) {
    // The file dialog's own words, in the toolkit's translation.
    return QCoreApplication::translate("QFileDialog",
                                       "%1 already exists.\nDo you want to replace it?")
        .arg(fileName);
}

// The file dialog once, on the name given; empty when the user cancels. Qt's dialog
// reads its shared state as it is made and writes it as it is destroyed: both go to
// where nothing is kept.
QString choosePath(QWidget* parent, const QString& folder, const QString& name) {
    std::unique_ptr<QFileDialog> dialog;
    {
        // On Windows this also opens (makes) the key that would hold the state.
        const UnsavedToolkitSettings unsaved;
        dialog = std::make_unique<QFileDialog>(parent, saveDialogTitle(), folder,
                                               QStringLiteral("Документ PDF (*.pdf)"));
    }
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(name);
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    QString path = chosen ? dialog->selectedFiles().constFirst() : QString();
    {
        const UnsavedToolkitSettings unsaved;
        dialog.reset();
    }
    return path;
}

// Asks where the report goes; empty when the user cancels. The name always ends in
// ".pdf": the dialog adds it only to a name without any dot, so «линия 3.5км» and
// «отчёт.txt» get it here, and a file that name then meets is replaced only when the
// user agrees, as the dialog asks for the name it was given.
QString askForFile(QWidget* parent, const QString& baseName) {
    QString folder = documentsFolder();
    QString name =
        QStringLiteral("%1 %2.pdf").arg(baseName, QDate::currentDate().toString(Qt::ISODate));
    for (;;) {
        QString path = choosePath(parent, folder, name);
        if (path.isEmpty() || path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            return path;
        }
        path += QStringLiteral(".pdf");
        const QFileInfo file(path);
        if (!file.exists() ||
            QMessageBox::warning(parent, saveDialogTitle(), replaceQuestion(file.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes) {
            return path;
        }
        // "No" goes back to the dialog on that name, as the dialog's own question does.
        folder = file.absolutePath();
        name = file.fileName();
    }
}

} // namespace

QString saveReportCaption() {
    return QStringLiteral("Сохранить расчёт (PDF)…");
}

void saveReport(QWidget* parent, Report report, const QString& baseName) {
    const QString path = askForFile(parent, baseName);
    if (path.isEmpty()) {
        return;
    }
    report.author = QStringLiteral(LINE_LENGTH_NAME);
    report.program =
        QStringLiteral("%1, версия %2").arg(report.author, QStringLiteral(LINE_LENGTH_VERSION));
    report.created =
        QStringLiteral("Отчёт от %1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (const std::optional<ReportWriteFailure> failure = writeReportFile(report, path)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), failure->message,
                        QMessageBox::Ok, parent);
        if (!failure->details.isEmpty()) {
            box.setDetailedText(failure->details);
        }
        box.exec();
    }
}

void refuseReport(QWidget* parent, const QString& reason) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Отчёт не сохранён"), reason,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace ui
