// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A report saved to a disk that is full, or that fills during the save, on the file
// systems users save to: a tmpfs and ext4 (tests/ui/with_small_disks.sh mounts them
// for the test). The save dialog is answered as in tst_report; a filler file leaves
// the free space each case wants: none, just over half the report, just under all of
// it. Whatever the free space, the report is written whole or not at all, a file it
// was to replace is left byte for byte as it was, and the box names the cause.

#include "app/toolkit_translations.h"
#include "pdf_tools.h"
#include "report_scenarios.h"
#include "ui_test_main.h"
#include "window_fixture.h"
#include "window_texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

enum class FreeSpace { None, JustOverHalf, JustUnderAll, Plenty };

QByteArray checksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

qint64 bytesFree(const QString& disk) {
    QStorageInfo info(disk);
    info.refresh();
    return info.bytesAvailable();
}

qint64 blockSize(const QString& disk) {
    return QStorageInfo(disk).blockSize();
}

const QString FillerName = QStringLiteral("filler");

// Grows the filler file until no more than `free` bytes are left (a whole number of
// blocks below it at most, as the file system's own bookkeeping takes some); the
// free space reached.
qint64 leaveFree(const QString& disk, qint64 free) {
    QFile filler(QDir(disk).filePath(FillerName));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return -1;
    }
    const qint64 block = blockSize(disk);
    const QByteArray chunk(256 * 1024, 'x');
    for (;;) {
        const qint64 left = bytesFree(disk);
        const qint64 step = std::min<qint64>((left - free) / block * block, chunk.size());
        if (left <= free || step <= 0) {
            break;
        }
        const qint64 written = filler.write(chunk.constData(), step);
        ::fsync(filler.handle());
        if (written != step) {
            break; // full
        }
    }
    return bytesFree(disk);
}

QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries |
                                               QDir::Hidden | QDir::System);
    names.removeAll(FillerName);
    names.removeAll(QStringLiteral("lost+found"));
    return names;
}

} // namespace

Q_DECLARE_METATYPE(FreeSpace)

class FullDiskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void reportOnASmallDisk_data();
    void reportOnASmallDisk();

private:
    void openWithAChain();
    // Ctrl+S, the path typed into the dialog.
    void save(const QString& path);

    std::unique_ptr<ui::ToolkitTranslations> translations_;
    QStringList disks_;
    QTemporaryDir folder_;
    QString sample_; // a whole report of the same calculation, saved where there is room
    qint64 reportSize_ = 0;
    WindowFixture fixture_;
    bool opened_ = false;
};

void FullDiskTest::initTestCase() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Qt's texts in Russian, as the program installs them: the system's reason in the
    // box comes through them.
    translations_ = std::make_unique<ui::ToolkitTranslations>();
    const QString disks = qEnvironmentVariable("LINE_LENGTH_SMALL_DISKS");
    QVERIFY2(!disks.isEmpty(), "no small disks given: run this test through "
                               "tests/ui/with_small_disks.sh, which mounts them (as root)");
    disks_ = disks.split(QLatin1Char(':'));
    for (const QString& disk : disks_) {
        QVERIFY2(QStorageInfo(disk).rootPath() == QDir(disk).absolutePath(),
                 qPrintable(disk + QStringLiteral(" is not a mount point")));
    }
    QVERIFY(folder_.isValid());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

    sample_ = QDir(folder_.path()).filePath(QStringLiteral("образец.pdf"));
    openWithAChain();
    save(sample_);
    cleanup();
    reportSize_ = QFileInfo(sample_).size();
    QVERIFY2(reportSize_ > 16 * 1024, qPrintable(QString::number(reportSize_)));
    qInfo("the report is %lld bytes", reportSize_);
}

void FullDiskTest::cleanup() {
    if (opened_) {
        fixture_.close();
        opened_ = false;
    }
}

void FullDiskTest::openWithAChain() {
    fixture_.open();
    opened_ = true;
    report_scenario::checkChain(fixture_.controls());
}

void FullDiskTest::save(const QString& path) {
    fixture_.saveReportWithCtrlS(path);
}

void FullDiskTest::reportOnASmallDisk_data() {
    QTest::addColumn<int>("disk");
    QTest::addColumn<FreeSpace>("free");
    QTest::addColumn<bool>("replacing");
    const QList<std::pair<const char*, FreeSpace>> spaces{
        {"no space", FreeSpace::None},
        {"just over half the report", FreeSpace::JustOverHalf},
        {"just under the report", FreeSpace::JustUnderAll},
        {"room enough", FreeSpace::Plenty},
    };
    const QStringList names{QStringLiteral("tmpfs"), QStringLiteral("ext4")};
    for (int disk = 0; disk < names.size(); ++disk) {
        for (const auto& [name, free] : spaces) {
            for (const bool replacing : {false, true}) {
                QTest::addRow("%s, %s, %s", qPrintable(names[disk]), name,
                              replacing ? "replacing a report" : "new file")
                    << disk << free << replacing;
            }
        }
    }
}

void FullDiskTest::reportOnASmallDisk() {
    QFETCH(int, disk);
    QFETCH(FreeSpace, free);
    QFETCH(bool, replacing);
    QVERIFY(disk < disks_.size());
    const QString root = disks_[disk];
    // Each case on an empty disk of its own.
    const QString folder = QDir(root).filePath(QStringLiteral("отчёты"));
    QVERIFY(QDir(folder).removeRecursively());
    QFile::remove(QDir(root).filePath(FillerName));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("расчёт цепочки.pdf"));
    if (replacing) {
        QVERIFY(QFile::copy(sample_, path));
    }
    const QByteArray before = checksum(path);

    const qint64 block = blockSize(root);
    const qint64 wanted = [&]() -> qint64 {
        switch (free) {
        case FreeSpace::None:
            return 0;
        case FreeSpace::JustOverHalf:
            return (reportSize_ / 2 / block + 2) * block;
        case FreeSpace::JustUnderAll:
            return (reportSize_ - 1) / block * block;
        case FreeSpace::Plenty:
            return (2 * reportSize_ / block + 1) * block;
        }
        return 0;
    }();
    const qint64 left = leaveFree(root, wanted);
    qInfo("%lld bytes free for a report of %lld (%lld wanted, blocks of %lld)", left, reportSize_,
          wanted, block);
    QVERIFY2(left >= 0 && left <= wanted && left > wanted - 8 * block - 1,
             qPrintable(QStringLiteral("the disk was left with %1 bytes free").arg(left)));
    if (free == FreeSpace::JustOverHalf) {
        QVERIFY(left > reportSize_ / 2);
    }

    const bool fits = free == FreeSpace::Plenty;
    openWithAChain();
    if (replacing) {
        fixture_.boxes().expectQuestion(QMessageBox::Yes);
    }
    if (!fits) {
        fixture_.boxes().expectBox();
    }
    save(path);
    if (replacing) {
        const std::optional<ModalBoxWatcher::Box> question = fixture_.boxes().takeQuestion();
        QVERIFY2(question.has_value(), "the dialog did not ask before replacing the file");
    }
    if (fits) {
        QCOMPARE(entries(folder), QStringList{path.section(u'/', -1)});
        QCOMPARE(pdf::pages(path), 1);
        // Whole to its last byte: the trailer there and every offset right. (Not the
        // sample's size: the time the report names, and so its font's subset, differs.)
        QCOMPARE(pdf::structureFaults(path), QString());
        return;
    }
    const std::optional<ModalBoxWatcher::Box> box = fixture_.boxes().takeBox();
    QVERIFY2(box.has_value(), "no box reported the full disk");
    QCOMPARE(box->icon, QMessageBox::Critical);
    // The system's reason as Qt gives it in Russian.
    const QString noSpace = QCoreApplication::translate("QIODevice", "No space left on device");
    QVERIFY2(noSpace != QStringLiteral("No space left on device"),
             "Qt's Russian translations are missing (qt6-translations-l10n)");
    QCOMPARE(box->text, QStringLiteral("Отчёт не сохранён в файл «%1».\nЗапись в файл не удалась: "
                                       "%2.")
                            .arg(isolated(QDir::toNativeSeparators(path)), noSpace));
    // Nothing left behind: no part of a report, no temporary file; the old one intact.
    if (replacing) {
        QCOMPARE(entries(folder), QStringList{path.section(u'/', -1)});
        QCOMPARE(checksum(path), before);
    } else {
        QCOMPARE(entries(folder), QStringList());
    }
}

UI_TEST_MAIN(FullDiskTest)
#include "tst_full_disk.moc"
