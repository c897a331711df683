#include "ui/error_reporting.h"

#include "ui/number_text.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace ui {
namespace {

void showErrorBox(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void InputErrorDialog(QWidget* parent) {
    // The desktop's usual title for an error message; the box has none of its own.
    showErrorBox(parent, QStringLiteral("Ошибка"), QStringLiteral("Ошибка ввода данных"));
}

void showException(QWidget* parent, const QString& message) {
    showErrorBox(parent, QGuiApplication::applicationDisplayName(), message);
}

QString currentExceptionMessage() {
    try {
        throw;
    } catch (const NumberConversionError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return {};
    }
}

} // namespace ui
