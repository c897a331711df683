// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// What the user sees when the program starts: both pages, their controls in their
// places, the segment table's header and size, the tab order, nothing overlapping.

#include "ui/widgets/string_grid.h"
#include "ui/widgets/wiring_picture_view.h"
#include "ui/wiring_pictures.h"
#include "ui_test_main.h"
#include "window_driver.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

// Compares the window's starting state with fixed expected values: texts, geometry, table
// contents, focus order and pixels. Qt Test runs each private slot with init() before it and
// cleanup() after it, once per data row where a slot with the same name plus _data supplies rows.
// Controls are reached either through the pointers in controls() or by object name, so an object
// name is part of what is checked. Some tests also click, type or add segments, and they count on
// open() having given them a table with no segments.
class StartStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs again for every data row, not just for every test function. The cases that add 99 and
    // 100 segments both count from an empty table, so nothing may carry over from one to the next.
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void windowAndPages();
    void controlsInPlace_data();
    void controlsInPlace();
    void initialValues();
    void segmentTableHeaderAndSize();
    void segmentTableIsNotEditedByHand();
    void clickOnTheSegmentTableSelectsTheWholeRow();
    void noLabelRunsIntoAnotherControl_data();
    void noLabelRunsIntoAnotherControl();
    void tabOrder_data();
    void tabOrder();
    void picturesAreOneBitLineArt();

private:
    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() { return fixture_.controls(); }
    // One fixture serves the whole run, opened and closed around each test. The tests therefore
    // ask controls() for their pointers afresh and keep them only in local variables.
    WindowFixture fixture_;
};

void StartStateTest::windowAndPages() {
    QCOMPARE(form().windowTitle(), QStringLiteral("Программа для расчета длинны линии для ЛУМ-7"));
    QCOMPARE(form().size(), QSize(929, 817)); // client area; the frame adds the rest
    // Placed as designed on a screen with room for it, not centred.
    QCOMPARE(form().frameGeometry().topLeft(), QPoint(308, 116));
    // The tab widget reaches the right edge of the client area (8 + 921 = 929) and stops 8 pixels
    // above its bottom (8 + 801 = 809 of 817).
    QCOMPARE(controls().TabSheet->geometry(), QRect(8, 8, 921, 801));
    QCOMPARE(controls().TabSheet->count(), 2);
    QCOMPARE(controls().TabSheet->tabText(0), QStringLiteral("Вариант1"));
    QCOMPARE(controls().TabSheet->tabText(1), QStringLiteral("Вриант2"));
    QCOMPARE(controls().TabSheet->currentWidget(), controls().v1);
    QCOMPARE(controls().TabSheet2->objectName(), QStringLiteral("TabSheet2"));
    // The design's font is mapped to one with the same metrics.
    QCOMPARE(QFontInfo(controls().Label1->font()).family(), QStringLiteral("Liberation Sans"));
    // pixelSize() returns -1 for a font set in points, so these two checks also require the fonts
    // to be set in pixels, which keeps them independent of the screen's DPI.
    QCOMPARE(controls().Label1->font().pixelSize(), 16);
    QCOMPARE(form().font().pixelSize(), 11);
}

void StartStateTest::controlsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width and height 0: the label sizes itself

    // Positions are relative to each control's parent, so controls on different pages may have
    // overlapping or equal rectangles here.
    const QList<std::pair<const char*, QRect>> places = {
        {"Image2", {145, 48, 545, 217}}, {"Label1", {80, 328, 0, 0}},
        {"Label3", {80, 352, 0, 0}},     {"ComboBox1", {352, 328, 57, 28}},
        {"Label2", {80, 392, 0, 0}},     {"ComboBox2", {353, 392, 57, 28}},
        {"Label5", {80, 488, 0, 0}},     {"Edit1", {281, 488, 57, 28}},
        {"Label6", {352, 488, 0, 0}},    {"Button1", {448, 480, 121, 41}},
        {"Label7", {80, 544, 0, 0}},     {"Image3", {145, 48, 545, 217}},
        {"Label8", {88, 336, 0, 0}},     {"Edit2", {128, 336, 57, 28}},
        {"Label9", {192, 336, 0, 0}},    {"ComboBox5", {240, 336, 241, 28}},
        {"Button2", {512, 336, 97, 33}}, {"StringGrid1", {104, 392, 240, 108}},
        {"Button3", {512, 400, 97, 33}}, {"Label10", {64, 552, 0, 0}},
        {"Edit4", {256, 552, 49, 28}},   {"Label11", {312, 552, 0, 0}},
        {"Button4", {384, 544, 97, 33}}, {"Label12", {64, 592, 0, 0}},
    };
    // The object name serves twice: as the row's label in the test output and as the key for
    // findChild().
    for (const auto& [name, geometry] : places) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry;
    }
}

void StartStateTest::controlsInPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The search goes through all descendants, so controls on the page that is not showing are
    // found too. A renamed control gives null and stops the test before it is dereferenced.
    auto* control = form().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    // isNull() holds only when width and height are both 0. Label1's {80, 328, 0, 0} is thus
    // checked for position alone, while Edit1's 57 by 28 is checked in full.
    if (!geometry.size().isNull()) {
        QCOMPARE(control->size(), geometry.size());
    }
}

void StartStateTest::initialValues() {
    // The numbers start at 0, so the last index is one less than the count and equals its text:
    // index 24 of 25 items, index 36 of 37.
    QCOMPARE(controls().ComboBox1->count(), 25);
    QCOMPARE(controls().ComboBox1->itemText(24), QStringLiteral("24"));
    QCOMPARE(controls().ComboBox2->count(), 37);
    QCOMPARE(controls().ComboBox2->itemText(36), QStringLiteral("36"));
    QCOMPARE(controls().ComboBox1->currentText(), QStringLiteral("0"));
    QCOMPARE(controls().ComboBox2->currentText(), QStringLiteral("0"));
    QCOMPARE(controls().Edit1->text(), QStringLiteral("10"));
    QCOMPARE(controls().Edit4->text(), QStringLiteral("10"));
    QCOMPARE(controls().Edit2->text(), QString());
    QCOMPARE(controls().ComboBox5->count(), 2);
    QCOMPARE(controls().ComboBox5->currentText(), QStringLiteral("ЛУМ-7-Ex-XX,ЛУМ-7-И-Ex-XX"));
    QCOMPARE(controls().ComboBox5->itemText(1), QStringLiteral("ЛУМ-7-XX"));
    QVERIFY(!controls().ComboBox1->isEditable());
    QVERIFY(!controls().ComboBox5->isEditable());
    QCOMPARE(controls().Label8->text(), QStringLiteral("L1="));
    QCOMPARE(controls().Label7->text(), QString());
    QCOMPARE(controls().Label12->text(), QString());
    // In the Button4 check that follows, the literal is broken around the Latin c because a hex
    // escape swallows every hex digit after it: "\x81c" would be read as one escape, not as a byte
    // and a letter.
    QCOMPARE(controls().Button1->text(), QStringLiteral("Рассчитать"));
    // Fourth letter Latin c (U+0063), the others Cyrillic.
    QCOMPARE(controls().Button4->text(),
             QString::fromUtf8("\xd0\xa0\xd0\xb0\xd1\x81"
                               "c"
                               "\xd1\x87\xd0\xb8\xd1\x82\xd0\xb0\xd1\x82\xd1\x8c"));
    QCOMPARE(controls().Button2->text(), QStringLiteral("Добавить"));
    QCOMPARE(controls().Button3->text(), QStringLiteral("Удалить"));
    QCOMPARE(segmentRows(controls()), 0);
}

void StartStateTest::segmentTableHeaderAndSize() {
    ui::StringGrid* grid = controls().StringGrid1;
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 3);
    // cell() takes the column first and counts the header as row 0, while rowHeight() and the
    // model count from the first row below it. Hence the row + 1 in the loop further down.
    QCOMPARE(grid->cell(0, 0), QStringLiteral("№"));
    QCOMPARE(grid->cell(1, 0), QStringLiteral("Длина"));
    QCOMPARE(grid->cell(2, 0), QStringLiteral("Тип датчика"));
    QCOMPARE(grid->columnWidth(0), 30);
    QCOMPARE(grid->columnWidth(1), 85);
    QCOMPARE(grid->columnWidth(2), 125);
    QCOMPARE(grid->horizontalHeader()->height(), 25);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(grid->rowHeight(row), 25);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(grid->cell(column, row + 1), QString());
        }
    }
    // The columns use the whole width, 30 + 85 + 125 = 240. The header and three rows take 4 * 25
    // = 100 of the 108 pixels of height.
    QCOMPARE(grid->size(), QSize(240, 108));
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The table is written only by the buttons: a double-click or typing on a cell opens
// no editor and changes no text.
void StartStateTest::segmentTableIsNotEditedByHand() {
    ui::StringGrid* grid = controls().StringGrid1;
    // visualRect() answers in viewport coordinates, so the mouse events have to go to the
    // viewport, not to the grid itself.
    const QPoint header = grid->visualRect(grid->model()->index(0, 1)).center();
    const QPoint empty = grid->visualRect(grid->model()->index(1, 1)).center();
    for (const QPoint& cell : {header, empty}) {
        // Tries the usual ways into an item view's editor: a double-click, plain typing and F2.
        // Return would commit whatever an editor held, so the text checks after the loop catch one
        // that opened and closed again.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::keyClicks(grid->viewport(), QStringLiteral("25"));
        QTest::keyClick(grid->viewport(), Qt::Key_F2);
        QTest::keyClicks(grid->viewport(), QStringLiteral("7"));
        QTest::keyClick(grid->viewport(), Qt::Key_Return);
        // Visibility is tested, not existence, because a closed editor can stay on as a hidden
        // child until its deferred deletion.
        for (const QLineEdit* editor : grid->findChildren<QLineEdit*>()) {
            QVERIFY2(!editor->isVisible(), "a cell editor opened");
        }
    }
    QCOMPARE(grid->cell(1, 0), QStringLiteral("Длина"));
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QCOMPARE(grid->cell(column, row), QString());
        }
    }
}

void StartStateTest::clickOnTheSegmentTableSelectsTheWholeRow() {
    ui::StringGrid* grid = controls().StringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 2)).center());
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    // The selection lists each cell once, so as many cells as columns, all in row 2, can only be
    // that whole row.
    QCOMPARE(selected.size(), grid->columnCount());
    for (const QModelIndex& index : selected) {
        QCOMPARE(index.row(), 2);
    }
}

void StartStateTest::noLabelRunsIntoAnotherControl_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("adds"); // segments added first: the prompt and numbers grow
    QTest::newRow("Вариант1") << 0 << 0;
    QTest::newRow("Вриант2") << 1 << 0;
    // Adding 99 segments brings the first three-digit prompt while the row numbers still have two
    // digits; the hundredth brings the first three-digit row number.
    QTest::newRow("Вриант2, L100= and row 99") << 1 << 99;
    QTest::newRow("Вриант2, L101= and row 100") << 1 << 100;
}

void StartStateTest::noLabelRunsIntoAnotherControl() {
    QFETCH(int, page);
    QFETCH(int, adds);
    controls().TabSheet->setCurrentIndex(page);
    if (adds > 0) {
        // Typed once for all the clicks, so the loop relies on the field keeping its text after an
        // add.
        driver::retype(controls().Edit2, QStringLiteral("1"));
        for (int i = 0; i < adds; ++i) {
            driver::click(controls().Button2);
        }
        // The prompt names the next segment, so L100= after 99 clicks shows that every click added
        // one.
        QCOMPARE(controls().Label8->text(), QStringLiteral("L%1=").arg(adds + 1));
    }
    QWidget* sheet = controls().TabSheet->widget(page);
    // Direct children only: their geometries share the page's coordinates and can be compared, and
    // the inner widgets of the table and lists stay out.
    const QList<QWidget*> pageControls = sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : pageControls) {
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr || label->text().isEmpty()) {
            continue;
        }
        // The rectangle is measured from the text on one line, since the label's own size may
        // differ from what its text needs.
        const QRect text(label->pos(),
                         QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text()));
        for (QWidget* other : pageControls) {
            if (other != label) {
                QVERIFY2(!text.intersects(other->geometry()),
                         qPrintable(label->objectName() + QStringLiteral(" runs into ") +
                                    other->objectName()));
            }
        }
    }

    // Every row number is shown whole, not cut short with an ellipsis: it fits the
    // room Qt's item views leave the text (the cell less its grid line and margins).
    ui::StringGrid* grid = controls().StringGrid1;
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // With a style margin of 2, for example, margin is 3 and the room is 30 - 1 - 6 = 23 pixels.
    const int room = grid->columnWidth(0) - 1 - 2 * margin;
    for (int row = 1; row <= adds; ++row) {
        const QTableWidgetItem* number = grid->item(row - 1, 0);
        QCOMPARE(number->text(), QString::number(row));
        // The font the view draws the cell in: its own, or else the table's.
        const QVariant own = number->data(Qt::FontRole);
        // item->font() would not do here: for a cell without its own font it returns a default
        // QFont, not the table's.
        const QFont font = own.isValid() ? own.value<QFont>() : grid->font();
        QVERIFY2(QFontMetrics(font).horizontalAdvance(number->text()) <= room,
                 qPrintable(QStringLiteral("row %1 is cut").arg(row)));
        // Condensed only where it must be: the rows up to 99 keep the table's font.
        const bool condensed = font.stretch() != QFont::Unstretched && font.stretch() != 0;
        // A stretch of 0 (any) and of 100 (unstretched) both count as not condensed. Row 99 must
        // give false and row 100 true, so condensing too early fails as well as too late.
        QCOMPARE(condensed, row >= 100);
    }
}

void StartStateTest::tabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Вариант1") << 0
                              << QStringList{QStringLiteral("ComboBox1"),
                                             QStringLiteral("ComboBox2"), QStringLiteral("Edit1"),
                                             QStringLiteral("Button1")};
    // The type list is skipped by Tab.
    QTest::newRow("Вриант2") << 1
                             << QStringList{
                                    QStringLiteral("Edit2"),       QStringLiteral("Button2"),
                                    QStringLiteral("StringGrid1"), QStringLiteral("Button3"),
                                    QStringLiteral("Edit4"),       QStringLiteral("Button4")};
}

void StartStateTest::tabOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    // The page has to be showing first, since a control on a hidden page cannot take the focus.
    controls().TabSheet->setCurrentIndex(page);
    auto* first = form().findChild<QWidget*>(order.first());
    first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    for (const QString& next : order.mid(1)) {
        // Each Tab goes to whichever control has the focus now, so an unexpected stop shows up as
        // a wrong name. From StringGrid1 the key must leave the table instead of moving to its
        // next cell, as Qt's table views do by default.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void StartStateTest::picturesAreOneBitLineArt() {
    const std::pair<ui::WiringPictureView*, QImage> pictures[] = {
        {controls().Image2, ui::drawLumpedGroupPicture(1.0)},
        {controls().Image3, ui::drawChainPicture(1.0)},
    };
    for (const auto& [picture, image] : pictures) {
        // setCurrentWidget() accepts only a page of the tab widget, so each picture must be a
        // direct child of its page.
        controls().TabSheet->setCurrentWidget(picture->parentWidget());
        // The control shows the drawing from its top-left corner, clipped.
        QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 image.copy(0, 0, 545, 217).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.format(), QImage::Format_Mono);
        QCOMPARE(image.deviceIndependentSize().toSize(), ui::WiringPictureSize);
        QCOMPARE(image.colorCount(), 2);
        // The margin clipped by the control is blank.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 545; x < rgb.width(); ++x) {
                QCOMPARE(rgb.pixel(x, y), qRgb(255, 255, 255));
            }
        }
        int black = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                black += rgb.pixel(x, y) == qRgb(0, 0, 0);
            }
        }
        // A blank drawing would match a blank control and pass everything above, so a minimum of
        // black pixels over the whole image is required.
        QVERIFY(black > 1000);
    }
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it; Qt
// Test finds the slots through that meta-object.
UI_TEST_MAIN(StartStateTest)
#include "tst_start_state.moc"
