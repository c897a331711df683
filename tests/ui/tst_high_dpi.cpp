// On a screen of twice the density (run with QT_SCALE_FACTOR=2) the window keeps its
// logical layout, draws its pictures at the screen's resolution, and cuts no text.

#include "ui/string_grid.h"
#include "ui/wiring_pictures.h"
#include "ui_test_main.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class HighDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void layoutStaysLogical();
    void picturesAreDrawnAtDeviceResolution();
    void noTextIsCut();

private:
    ui::TForm1& form() { return fixture_.window(); }
    WindowFixture fixture_;
};

void HighDpiTest::layoutStaysLogical() {
    QCOMPARE(form().devicePixelRatioF(), 2.0);
    QCOMPARE(form().TabSheet->geometry(), QRect(8, 8, 921, 801));
    QCOMPARE(form().Button1->geometry(), QRect(448, 480, 121, 41));
    QCOMPARE(form().StringGrid1->size(), QSize(240, 108));
    QCOMPARE(form().StringGrid1->columnWidth(2), 125);
}

void HighDpiTest::picturesAreDrawnAtDeviceResolution() {
    for (ui::WiringPictureView* picture : {form().Image2, form().Image3}) {
        form().TabSheet->setCurrentWidget(picture->parentWidget());
        QTRY_VERIFY(!picture->image().isNull());
        const QImage& image = picture->image();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), ui::WiringPictureSize * 2);
        QCOMPARE(image.format(), QImage::Format_Mono);
        // Drawn anew at the density, not the 1x drawing blown up.
        const QImage blownUp =
            (picture == form().Image2 ? ui::drawLumpedGroupPicture(1.0) : ui::drawChainPicture(1.0))
                .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_Mono);
        QVERIFY(image.convertToFormat(QImage::Format_RGB32) !=
                blownUp.convertToFormat(QImage::Format_RGB32));
    }
}

void HighDpiTest::noTextIsCut() {
    for (QPushButton* button : form().findChildren<QPushButton*>()) {
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        QVERIFY2(text + 8 <= button->width(), qPrintable(button->objectName()));
    }
    for (QLabel* label : form().findChildren<QLabel*>()) {
        const QSize text = QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text());
        QVERIFY2(label->width() >= text.width() && label->height() >= text.height(),
                 qPrintable(label->objectName()));
    }
    QComboBox* list = form().ComboBox5;
    const QFontMetricsF metrics(list->font());
    QVERIFY(metrics.horizontalAdvance(list->itemText(0)) <= list->width() - 24);
}

UI_TEST_MAIN(HighDpiTest)
#include "tst_high_dpi.moc"
