#include "ui/new_answer.h"

#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>

namespace ui {
namespace {

// The line's announcement: a notification that appears with each answer and carries its
// text. Screen readers on Linux speak a notification as it is shown (AT-SPI's
// notification role); on Windows Qt raises UI Automation's notification event for a
// value change that carries a text. It takes no room and no input.
class AnswerNotification : public QWidget {
    Q_OBJECT

public:
    explicit AnswerNotification(QLabel* line) : QWidget(line) {
        setObjectName(QStringLiteral("AnswerNotification"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(0, 0);
        presentAs(this, QAccessible::Notification);
        hide();
    }

    void announce(const QString& text) {
        setAccessibleName(text);
        hide();
        show();
#ifdef Q_OS_WIN
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
#endif
    }
};

void scrollIntoView(QLabel* line) {
    for (QWidget* ancestor = line->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            area->ensureWidgetVisible(line);
            return;
        }
    }
}

} // namespace

void presentNewAnswer(QLabel* line) {
    scrollIntoView(line);
    auto* notification = line->findChild<AnswerNotification*>(QString(), Qt::FindDirectChildrenOnly);
    if (notification == nullptr) {
        notification = new AnswerNotification(line);
    }
    notification->announce(line->text());
}

} // namespace ui

#include "new_answer.moc"
