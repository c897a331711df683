#include "ui/report_save.h"

#include "line_length/version.h"
#include "ui/report_writer.h"
#include "ui/toolkit_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include <memory>

namespace ui {
namespace {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder opens the dialog at home.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Asks where the report goes; empty when the user cancels.
QString askForFile(QWidget* parent, const QString& baseName) {
    const QString name =
        QStringLiteral("%1 %2.pdf").arg(baseName, QDate::currentDate().toString(Qt::ISODate));
    std::unique_ptr<QFileDialog> dialog;
    {
        // It reads its state as it is made, and on Windows opens (makes) the key that
        // holds it.
        const UnsavedToolkitSettings unsaved;
        dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Сохранить расчёт"),
                                               documentsFolder(),
                                               QStringLiteral("Документ PDF (*.pdf)"));
    }
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without ".pdf" gets it, and the dialog asks before that file is
    // replaced, as for a name typed whole.
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(name);
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    QString path = chosen ? dialog->selectedFiles().constFirst() : QString();
    {
        // It writes its state as it is destroyed: to where nothing is kept.
        const UnsavedToolkitSettings unsaved;
        dialog.reset();
    }
    return path;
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
    report.program =
        QStringLiteral("Длина линии ЛУМ-7, версия %1").arg(QStringLiteral(LINE_LENGTH_VERSION));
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
