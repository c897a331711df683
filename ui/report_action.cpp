// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/report_action.h"

#include "ui/error_reporting.h"
#include "ui/overloaded.h"
#include "ui/report_save.h"
#include "ui/widgets/result_line.h"

#include <QAction>
#include <QPushButton>

#include <utility>

namespace ui {

ReportAction::ReportAction(ResultLine* line, const char* name, const QPushButton* calculate,
                           QString baseName, std::function<ReportRequest()> request)
    : QObject(line), line_(line), calculate_(calculate), baseName_(std::move(baseName)),
      request_(std::move(request)) {
    auto* action = new QAction(saveReportCaption(), line);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence::Save);
    // Ctrl+S wherever the focus is in the window, but only the action of the line that
    // is shown answers it: a tab's action lives while its page is visible, so the two
    // never compete for the key.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    line->addAction(action);
    connect(action, &QAction::triggered, this,
            [this] { reportFailures(line_->window(), [this] { save(); }); });
}

void ReportAction::save() {
    QWidget* window = line_->window();
    const QString press = QStringLiteral("нажмите «%1»").arg(calculate_->text());
    std::visit(
        Overloaded{
            [&](const Report& report) { saveReport(window, report, baseName_); },
            [&](NoAnswerYet) {
                refuseReport(window, QStringLiteral("Сохранять пока нечего: на этой вкладке ещё "
                                                    "нет расчёта. Введите данные и %1.")
                                         .arg(press));
            },
            // The line on the screen still shows the answer to the inputs as they
            // were; a report pairs the inputs with the answer they gave.
            [&](InputsChangedSinceAnswer) {
                refuseReport(window, QStringLiteral("Данные на вкладке изменены после расчёта, и "
                                                    "ответ на экране относится к прежним. Чтобы "
                                                    "отчёт совпал с введёнными данными, %1 ещё "
                                                    "раз.")
                                         .arg(press));
            },
        },
        request_());
}

} // namespace ui
