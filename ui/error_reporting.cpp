// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/error_reporting.h"

#include "line_length/identity.h"
#include "number_text/number_text.h"

#include <QLabel>
#include <QMessageBox>

namespace ui {
namespace {

// The boxes quote what the user typed or pasted: "<b>5</b>" is shown as it stands,
// not read as markup. The box's own setting leaves its informative text's label as it
// was, so every label is set, once the texts have made them.
void showsAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

} // namespace

void InputErrorDialog(QWidget* parent) {
    InputErrorDialog(parent, QString());
}

void InputErrorDialog(QWidget* parent, const QString& reason, const QString& details) {
    // The desktop's usual title for an error message; the box has none of its own.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Ошибка ввода данных"), QMessageBox::Ok, parent);
    if (!reason.isEmpty()) {
        box.setInformativeText(reason);
    }
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    showsAsPlainText(box);
    box.exec();
}

void showException(QWidget* parent, const FailureReport& report) {
    // Titled with the program's Russian name, as its menu entry and installer give it;
    // a screen reader names the box by it. Not set as the application's display name,
    // which Qt would append to the main window's own title.
    QMessageBox box(QMessageBox::Critical, QStringLiteral(LINE_LENGTH_NAME), report.message,
                    QMessageBox::Ok, parent);
    if (!report.details.isEmpty()) {
        box.setDetailedText(report.details);
    }
    showsAsPlainText(box);
    box.exec();
}

void showConversionError(QWidget* parent, const number_text::NumberConversionError& error) {
    showException(parent, {error.message(), error.details()});
}

FailureReport currentFailure() {
    const QString internal = QStringLiteral(
        "Внутренняя ошибка программы: действие не выполнено. Окно и введённые данные "
        "остались прежними.");
    try {
        throw;
    } catch (const number_text::NumberConversionError& error) {
        return {error.message(), error.details()};
    } catch (const std::exception& error) {
        return {internal, QString::fromUtf8(error.what())};
    } catch (...) {
        return {internal, {}};
    }
}

} // namespace ui
