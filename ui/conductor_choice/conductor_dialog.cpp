// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/conductor_choice/conductor_dialog.h"

#include "number_text/number_text.h"
#include "ui/conductor_choice/conductor_table_model.h"
#include "ui/error_reporting.h"
#include "ui/field_reading.h"
#include "ui/html_table.h"
#include "ui/widgets/numeric_key_filter.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ui::conductor_choice {
namespace {

// The highest operating temperatures of the usual insulations: 70 °C for PVC, 90 °C for
// cross-linked polyethylene; the lower ones for a cable that runs cool.
const QList<int> OfferedTemperatures{20, 30, 40, 50, 60, 70, 90};
// Copper's coefficient holds over the range of installed cables, not beyond it.
constexpr float LowestTemperature = -50.0f;
constexpr float HighestTemperature = 200.0f;

} // namespace

// The order matters: the controls must exist before their state is recorded and before showRows
// fills the table, the summary and the current row.
ConductorDialog::ConductorDialog(TabAnswers answers, QWidget* parent)
    : QDialog(parent), answers_(std::move(answers)) {
    setObjectName(QStringLiteral("ConductorChoice"));
    setWindowTitle(QStringLiteral("Подбор сечения"));
    buildControls();
    // Recording the starting inputs makes refresh() do nothing when the user merely passes through
    // a field without changing it.
    judged_ = {classList_->currentIndex(), temperature_->currentText(),
               length_ != nullptr ? length_->text() : QString()};
    showRows(conductorRows(answers_.answerer, answers_.ownResistance, Choice{}));
    table_->setFocus();
}

// Builds the widgets from top to bottom and connects the inputs last. length_ is created only when
// the tab asks for a length, so the other methods must allow for its being null.
void ConductorDialog::buildControls() {
    auto* form = new QFormLayout;
    classList_ = new QComboBox(this);
    classList_->setObjectName(QStringLiteral("conductorClass"));
    classList_->addItem(QStringLiteral("1 и 2: однопроволочные и многопроволочные"));
    classList_->addItem(QStringLiteral("5 и 6: гибкие"));
    form->addRow(QStringLiteral("&Класс жил:"), classList_);

    temperature_ = new QComboBox(this);
    temperature_->setObjectName(QStringLiteral("conductorTemperature"));
    temperature_->setEditable(true);
    // A typed temperature is used but not added to the offered list when Enter is pressed.
    temperature_->setInsertPolicy(QComboBox::NoInsert);
    for (const int celsius : OfferedTemperatures) {
        temperature_->addItem(QLocale().toString(celsius));
    }
    temperature_->setToolTip(QStringLiteral(
        "20 °C — сопротивление по стандарту; для расчёта с запасом выберите или введите "
        "наибольшую рабочую температуру жил в вашей установке"));
    form->addRow(QStringLiteral("&Температура жил, °C:"), temperature_);

    auto* keys = new NumericKeyFilter(this);
    // Qt calls the filter installed last first, so the dialog's own eventFilter gets Enter before
    // the numeric filter sees the key. The length field below is set up in the same order.
    temperature_->lineEdit()->installEventFilter(keys);
    temperature_->lineEdit()->installEventFilter(this);
    if (answers_.asksLength) {
        length_ = new QLineEdit(this);
        length_->setObjectName(QStringLiteral("neededLength"));
        length_->installEventFilter(keys);
        length_->installEventFilter(this);
        length_->setToolTip(QStringLiteral(
            "Длина кабеля в вашей установке: отмечается самое тонкое сечение, у которого "
            "Lmax не меньше неё"));
        form->addRow(QStringLiteral("&Длина линии, м:"), length_);
    }
    // The names a screen reader gives the inputs are their labels', without the mnemonic.
    for (int i = 0; i < form->rowCount(); ++i) {
        auto* label = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget());
        QWidget* field = form->itemAt(i, QFormLayout::FieldRole)->widget();
        // Drops the ampersand and then the last character, so "&Класс жил:" becomes "Класс жил". A
        // label added to the form must therefore end in a colon, or it loses a letter here.
        field->setAccessibleName(label->text().remove(QLatin1Char('&')).chopped(1));
    }

    model_ = new ConductorTableModel(answers_.headers, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("conductorTable"));
    table_->setModel(model_);
    model_->setBaseFont(table_->font());
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setAccessibleName(QStringLiteral("Сечения жил и ответ для каждого"));
    table_->installEventFilter(this);
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { takeRow(index.row()); });

    // Copy as the segment table copies: the selected rows, or all of them.
    auto* copy = new QAction(QStringLiteral("Копировать"), table_);
    copy->setObjectName(QStringLiteral("copyConductors"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copy->setShortcutVisibleInContextMenu(true);
    auto* take = new QAction(QStringLiteral("Подставить в поле сопротивления"), table_);
    take->setObjectName(QStringLiteral("takeConductor"));
    table_->addActions({take, copy});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, [this] { copyRows(); });
    // With no current row the index is invalid and its row is -1, which takeRow ignores.
    connect(take, &QAction::triggered, this, [this] { takeRow(table_->currentIndex().row()); });

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("conductorSummary"));
    summary_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is left unconnected: the dialog is accepted through takeRow alone,
    // so a press without a valid row leaves it open.
    take_ = buttons->addButton(QStringLiteral("&Подставить"), QDialogButtonBox::AcceptRole);
    take_->setObjectName(QStringLiteral("takeButton"));
    take_->setToolTip(QStringLiteral("Enter или двойной щелчок по строке: её сопротивление "
                                     "переходит в поле сопротивления кабеля"));
    copy_ = buttons->addButton(QStringLiteral("К&опировать"), QDialogButtonBox::ActionRole);
    copy_->setObjectName(QStringLiteral("copyButton"));
    close_ = buttons->addButton(QStringLiteral("&Закрыть"), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("closeButton"));
    // Enter belongs to the field or the row it is pressed in, never to a button that
    // happens to be the default.
    for (QPushButton* button : {take_, copy_, close_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(take_, &QPushButton::clicked, this, [this] { takeRow(table_->currentIndex().row()); });
    connect(copy_, &QPushButton::clicked, this, [this] { copyRows(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    // Connected only now because adding the first item to a combo box already changes its index,
    // and refresh() needs every control in place. For the temperature, activated covers a pick
    // from the list and editingFinished covers typed text, so nothing is recalculated or refused
    // while a number is half typed.
    connect(classList_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(temperature_, &QComboBox::activated, this, [this] { refresh(); });
    connect(temperature_->lineEdit(), &QLineEdit::editingFinished, this, [this] { refresh(); });
    if (length_ != nullptr) {
        connect(length_, &QLineEdit::editingFinished, this, [this] { refresh(); });
    }
}

// Reads the class, the temperature and the length in that order and stops at the first bad one.
// The message has been shown by the time nothing is returned, so the caller has only to leave the
// old rows alone.
std::optional<Choice> ConductorDialog::readChoice() {
    Choice choice;
    choice.conductorClass = classList_->currentIndex() == 1 ? calc::ConductorClass::Flexible
                                                            : calc::ConductorClass::Rigid;
    const NumberReading temperature = readNumber(temperature_->currentText());
    if (const auto* error = std::get_if<number_text::NumberConversionError>(&temperature)) {
        showConversionError(this, *error);
        return std::nullopt;
    }
    const float celsius = std::get<float>(temperature);
    // Both bounds are accepted: -50 and 200 pass, 200.5 is refused.
    if (celsius < LowestTemperature || celsius > HighestTemperature) {
        InputErrorDialog(this, QStringLiteral("Температура жил должна быть от %1 до %2 °C.")
                                   .arg(QLocale().toString(LowestTemperature),
                                        QLocale().toString(HighestTemperature)));
        return std::nullopt;
    }
    // At the reference temperature celsius keeps its default, so choosing that temperature gives
    // the same choice as the one the dialog opens with.
    if (celsius != static_cast<float>(calc::ReferenceTemperature)) {
        choice.celsius = celsius;
    }
    // A blank length is no error: neededLength keeps its default and showRows asks for the length
    // in the summary.
    if (length_ != nullptr && !length_->text().trimmed().isEmpty()) {
        const NumberReading length = readNumber(length_->text());
        if (const auto* error = std::get_if<number_text::NumberConversionError>(&length)) {
            showConversionError(this, *error);
            return std::nullopt;
        }
        const float metres = std::get<float>(length);
        if (!calc::isNonNegativeFinite(metres)) {
            InputErrorDialog(this, QStringLiteral("Длина линии не может быть отрицательной."));
            return std::nullopt;
        }
        choice.neededLength = metres;
    }
    return choice;
}

// One edit can arrive here twice, from Enter in eventFilter and again from editingFinished when
// the field loses the focus. Comparing the inputs with the last ones judged lets the second call
// pass without effect.
void ConductorDialog::refresh() {
    std::tuple<int, QString, QString> now{classList_->currentIndex(), temperature_->currentText(),
                                          length_ != nullptr ? length_->text() : QString()};
    if (now == judged_) {
        return;
    }
    // Set before the inputs are read, so that a refused text counts as judged too. Otherwise the
    // message box, by taking the focus from the field, could bring the same message up again.
    // After a refusal the table still shows the rows of the last accepted choice.
    judged_ = std::move(now);
    reportFailures(this, [this] {
        if (const std::optional<Choice> choice = readChoice()) {
            showRows(conductorRows(answers_.answerer, answers_.ownResistance, *choice));
        }
    });
}

// Replaces the rows, then derives the summary and the current row from them. The list must not be
// empty, since the first row is read without a check.
void ConductorDialog::showRows(QList<Row> rows) {
    // The row the user was on stays current; on opening, the marked one does.
    const QModelIndex before = table_->currentIndex();
    model_->setRows(std::move(rows));
    const QList<Row>& shown = model_->rows();
    const auto marked = std::find_if(shown.begin(), shown.end(),
                                     [](const Row& row) { return row.thinnestPassing; });
    // The order of the cases decides the message: exceeded power outranks a marked row, and a
    // missing length is asked for before the class is said to have no suitable section. Only the
    // first row is asked about the power.
    if (shown.first().beyondEveryCable) {
        summary_->setText(QStringLiteral("Допустимая мощность превышена: никакое сечение не "
                                         "поможет. Уменьшите количество сигнализаторов."));
    } else if (marked != shown.end()) {
        summary_->setText(QStringLiteral("Самое тонкое подходящее сечение: %1 мм² (выделено).")
                              .arg(marked->crossSection));
    } else if (answers_.asksLength && length_->text().trimmed().isEmpty()) {
        summary_->setText(QStringLiteral("Введите длину линии, чтобы отметить самое тонкое "
                                         "подходящее сечение."));
    } else {
        summary_->setText(QStringLiteral("Ни одно сечение этого класса не подходит."));
    }
    // Lets a screen reader give the verdict along with the table, which has the focus on opening.
    table_->setAccessibleDescription(summary_->text());
    int current = 0;
    if (before.isValid()) {
        current = before.row();
    } else if (marked != shown.end()) {
        current = static_cast<int>(marked - shown.begin());
    }
    // The new class may have fewer rows: from row 14 in a list that now has 12, min(14, 11) lands
    // on the last one. Setting the current index also selects its row.
    table_->setCurrentIndex(model_->index(std::min(current, model_->rowCount() - 1), 0));
    fitTable();
}

// Must run after the rows are set, since it adds up the actual column widths and row heights, plus
// the frame on both sides.
void ConductorDialog::fitTable() {
    // The whole table in view where the screen has room: the header and every row.
    table_->resizeColumnsToContents();
    int width = 2 * table_->frameWidth();
    for (int column = 0; column < model_->columnCount(); ++column) {
        width += table_->columnWidth(column);
    }
    // The header's size hint is used because its real height is not settled until the dialog has
    // been laid out.
    int height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < model_->rowCount(); ++row) {
        height += table_->rowHeight(row);
    }
    // The parent's screen is preferred because this first runs in the constructor, before the
    // dialog itself has been placed.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen != nullptr) {
        // On a small screen the table scrolls rather than push the buttons off it: the
        // rest of the dialog and its frame take about this much around it.
        const QSize room = screen->availableGeometry().size() - QSize(60, 260);
        width = std::min(width, room.width());
        height = std::min(height, room.height());
    }
    // As a minimum size, this makes the layout enlarge the dialog around the table.
    table_->setMinimumSize(width, height);
}

// Shared by the button, the menu, Enter and the double click, so the range check stands here.
void ConductorDialog::takeRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    // Emitted before accept(), while the dialog and its rows are still there; the resistance goes
    // out as the text held in the row.
    Q_EMIT resistanceChosen(model_->rows().at(row).resistance);
    accept();
}

void ConductorDialog::copyRows() const {
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    // Nothing selected means the whole table. As showRows selects the current row, this happens
    // once the user has cleared the selection.
    if (rows.isEmpty()) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            rows << row;
        }
    }
    // The selection model lists rows in no promised order, while the copy must follow the table.
    std::sort(rows.begin(), rows.end());
    QList<QStringList> lines{model_->headers()};
    // One flag per line, starting with the header's, so that bold stays in step with lines; the
    // marked row is copied in bold.
    QList<bool> bold{false};
    for (const int row : rows) {
        lines << model_->cells(row);
        bold << model_->rows().at(row).thinnestPassing;
    }
    copyTable(lines, bold);
}

// Watches the table and the text fields. Returning true ends the key press here, so neither the
// widget nor the dialog acts on it as well.
bool ConductorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The item view's own copy key would copy the current cell alone.
    if (watched == table_ && key->matches(QKeySequence::Copy)) {
        copyRows();
        return true;
    }
    // The keypad's Enter carries KeypadModifier, which is masked out so that both keys count.
    // Enter with Ctrl, Shift or Alt is passed on.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter) {
        return QDialog::eventFilter(watched, event);
    }
    // Enter in a row takes it over; in a field it confirms what was typed there.
    if (watched == table_) {
        takeRow(table_->currentIndex().row());
        return true;
    }
    if (watched == temperature_->lineEdit() || (length_ != nullptr && watched == length_)) {
        // Called directly because the swallowed key never reaches the line edit, which would
        // otherwise report the end of editing only on losing the focus.
        refresh();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui::conductor_choice
