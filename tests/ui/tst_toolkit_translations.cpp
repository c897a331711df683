// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Qt's own texts in Russian, the window's language: the standard buttons of the boxes and the
// fields' context menu, from the translations built in (Windows) or Qt's (Linux).

#include "app/toolkit_translations.h"
#include "ui_test_main.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <memory>

class ToolkitTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        translations_ = std::make_unique<ui::ToolkitTranslations>();
    }

    void translated_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("box button") << "QPlatformTheme"
                                    << "Cancel"
                                    << "Отмена";
        QTest::newRow("context menu") << "QLineEdit"
                                      << "&Copy"
                                      << "&Копировать";
    }

    void translated() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(english)), russian);
    }

private:
    std::unique_ptr<ui::ToolkitTranslations> translations_;
};

UI_TEST_MAIN(ToolkitTranslationsTest)
#include "tst_toolkit_translations.moc"
