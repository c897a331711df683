// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report/report_writer.h"

#include "number_text/shown_text.h"
#include "ui/report/report_layout.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

namespace ui {
namespace {

ReportWriteFailure failure(const QString& path, const QString& reason, const QString& details) {
    // The path is the user's text: a direction mark in a file name must not reorder
    // the sentence that names it.
    return {QStringLiteral("Отчёт не сохранён в файл «%1».\n%2")
                .arg(number_text::shownText(QDir::toNativeSeparators(path)), reason),
            details};
}

// The system's own words for a failed write (in the user's language where Qt has
// them: «Нет свободного места на устройстве»), as the end of a sentence.
QString writeFailure(const QString& systemReason) {
    QString reason = systemReason.trimmed();
    if (reason.isEmpty()) {
        return QStringLiteral("Запись в файл не удалась.");
    }
    if (!reason.endsWith(QLatin1Char('.'))) {
        reason += QLatin1Char('.');
    }
    return QStringLiteral("Запись в файл не удалась: %1").arg(reason);
}

// The pages in memory: a layout that fails shows before the disk is touched, and the
// file then takes the whole report in writes whose every byte is counted.
std::optional<QByteArray> renderedReport(const Report& report) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        painted = layOutReport(report, writer);
    }
    if (!painted || pdf.isEmpty()) {
        return std::nullopt;
    }
    return pdf;
}

// Writes all of it or says why not. A short write (the last blocks of a full disk) is
// no error to the system; the rest written again then gets the system's reason.
bool writeWhole(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    // Unbuffered, nothing should be left to flush; flushed and checked anyway, since
    // commit() would lose the error of a last flush and call a cut file whole.
    return file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

std::optional<ReportWriteFailure> writeReportFile(const Report& report, const QString& path) {
    const QFileInfo target(path);
    const QString folder = number_text::shownText(QDir::toNativeSeparators(target.absolutePath()));
    if (!target.absoluteDir().exists()) {
        return failure(path, QStringLiteral("Папки «%1» нет.").arg(folder), QString());
    }
    if (target.isDir()) {
        return failure(path, QStringLiteral("Это имя уже носит папка."), QString());
    }
    const std::optional<QByteArray> pdf = renderedReport(report);
    if (!pdf) {
        return failure(path, QStringLiteral("Страницы отчёта не удалось составить."), QString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Whether the folder takes no file at all or only not this name, the folder
        // itself tells: rights, read-only media and administrators' locks all show
        // the same way, for root and under Windows' access lists alike.
        QTemporaryFile probe(target.absoluteDir().filePath(QStringLiteral(".line-length-XXXXXX")));
        const QString reason =
            probe.open() ? QStringLiteral("Файл с таким именем в этой папке создать нельзя.")
                         : QStringLiteral("Нет прав на запись в папку «%1».").arg(folder);
        return failure(path, reason, file.errorString());
    }
    // A write that failed part way (a full disk) leaves the temporary file, which is
    // then dropped: the file of that name, if there was one, is as it was.
    if (!writeWhole(file, *pdf)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, writeFailure(reason), reason);
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        return failure(path, writeFailure(reason), reason);
    }
    return std::nullopt;
}

} // namespace ui
