#include "ui/report_writer.h"

#include "ui/report_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

namespace ui {
namespace {

ReportWriteFailure failure(const QString& path, const QString& reason, const QString& details) {
    return {QStringLiteral("Отчёт не сохранён в файл «%1».\n%2")
                .arg(QDir::toNativeSeparators(path), reason),
            details};
}

} // namespace

std::optional<ReportWriteFailure> writeReportFile(const Report& report, const QString& path) {
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    if (!target.absoluteDir().exists()) {
        return failure(path, QStringLiteral("Папки «%1» нет.").arg(folder), QString());
    }
    if (target.isDir()) {
        return failure(path, QStringLiteral("Это имя уже носит папка."), QString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // Whether the folder takes no file at all or only not this name, the folder
        // itself tells: rights, read-only media and administrators' locks all show
        // the same way, for root and under Windows' access lists alike.
        QTemporaryFile probe(target.absoluteDir().filePath(QStringLiteral(".line-length-XXXXXX")));
        const QString reason =
            probe.open() ? QStringLiteral("Файл с таким именем в этой папке создать нельзя.")
                         : QStringLiteral("Нет прав на запись в папку «%1».").arg(folder);
        return failure(path, reason, file.errorString());
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        painted = layOutReport(report, writer);
    }
    // A write that failed part way (a full disk) shows here: the file is then dropped.
    if (!painted || !file.commit()) {
        const QString details = file.errorString();
        file.cancelWriting();
        return failure(path, QStringLiteral("Запись не удалась: возможно, на диске нет места."),
                       details);
    }
    return std::nullopt;
}

} // namespace ui
