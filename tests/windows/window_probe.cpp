// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// A test-only Qt plugin, loaded into the installed program by Qt's generic-plugin
// setting (QT_QPA_GENERIC_PLUGINS=linelengthprobe:FILE). Windows' UI Automation is
// not there under Wine, so this reports what the user sees instead: ten times a
// second it writes the window's title, the folder the program was started in, where
// the controls are on the screen, the result line's text and colours, whether a list's
// popup is open, the font in use and a text of Qt's own, to FILE.
// The installer test drives the window with the X mouse and keyboard like a user
// and reads the answer from FILE.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

namespace {

class WindowProbe : public QObject {
public:
    explicit WindowProbe(const QString& file) : file_(file) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &WindowProbe::report);
        timer->start(100);
    }

private:
    void report() {
        QString state;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QMainWindow*>(top);
            if (window == nullptr || !window->isVisible()) {
                continue;
            }
            state += QStringLiteral("title=%1\n").arg(window->windowTitle());
            // The folder the program was started in (by a shortcut, say).
            state +=
                QStringLiteral("folder=%1\n").arg(QDir::toNativeSeparators(QDir::currentPath()));
            state += QStringLiteral("toolkit.Cancel=%1\n")
                         .arg(QCoreApplication::translate("QPlatformTheme", "Cancel"));
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (qobject_cast<QComboBox*>(control) == nullptr &&
                    qobject_cast<QPushButton*>(control) == nullptr) {
                    continue;
                }
                const QPoint centre = control->mapToGlobal(control->rect().center());
                state += QStringLiteral("%1.centre=%2 %3\n")
                             .arg(control->objectName())
                             .arg(centre.x())
                             .arg(centre.y());
            }
            // Whether a list's popup is open: keys typed before it opens go elsewhere.
            for (auto* combo : window->findChildren<QComboBox*>()) {
                state +=
                    QStringLiteral("%1.text=%2\n").arg(combo->objectName(), combo->currentText());
                state += QStringLiteral("%1.popup=%2\n")
                             .arg(combo->objectName(), combo->view()->isVisible()
                                                           ? QStringLiteral("shown")
                                                           : QStringLiteral("hidden"));
            }
            for (auto* label : window->findChildren<QLabel*>()) {
                state += QStringLiteral("%1.text=%2\n%1.colour=%3\n%1.normal=%4\n%1.font=%5\n")
                             .arg(label->objectName(), label->text(),
                                  label->palette().color(QPalette::WindowText).name(),
                                  QApplication::palette(label).color(QPalette::WindowText).name(),
                                  QFontInfo(label->font()).family());
            }
        }
        QSaveFile out(file_);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(state.toUtf8());
            out.commit();
        }
    }

    QString file_;
};

} // namespace

class WindowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_probe.json")

public:
    QObject* create(const QString& key, const QString& reportFile) override {
        return key == QStringLiteral("linelengthprobe") ? new WindowProbe(reportFile) : nullptr;
    }
};

#include "window_probe.moc"
