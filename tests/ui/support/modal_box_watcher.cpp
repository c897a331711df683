#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalBoxWatcher::ModalBoxWatcher(QObject* parent) : QObject(parent) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::poll);
    timer_.start();
}

void ModalBoxWatcher::expectBox() {
    armed_ = true;
    seen_.reset();
}

std::optional<ModalBoxWatcher::Box> ModalBoxWatcher::takeBox() {
    if (armed_) {
        unexpected_ << QStringLiteral("an expected box did not open");
        armed_ = false;
    }
    return std::exchange(seen_, std::nullopt);
}

std::optional<ModalBoxWatcher::Box> ModalBoxWatcher::takeBoxIfAny() {
    armed_ = false;
    return std::exchange(seen_, std::nullopt);
}

QStringList ModalBoxWatcher::failures() const {
    return unexpected_;
}

void ModalBoxWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        unexpected_ << QStringLiteral("unexpected modal window %1").arg(modal->objectName());
        modal->close();
        return;
    }
    if (!armed_) {
        unexpected_ << QStringLiteral("unexpected box: %1").arg(box->text());
        box->reject();
        return;
    }
    armed_ = false;
    seen_ = Box{box->windowTitle(),     box->text(), box->detailedText(),
                box->frameGeometry(),   box->icon(), box->standardButtons(),
                box->informativeText(), {}};
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            seen_->buttonTexts << button->text();
        }
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}
