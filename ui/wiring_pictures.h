#pragma once

// The two wiring drawings: black lines on white, one bit per pixel, drawn by the
// program at the screen's own resolution so that they stay crisp on any display.

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

// The drawings' size in device-independent pixels.
inline constexpr QSize WiringPictureSize{548, 224};

// Tab 1: every sensor at the far end of one cable of length Lmax.
QImage drawLumpedGroupPicture(qreal devicePixelRatio);
// Tab 2: a cable through a chain of sensors, C1 at the far end.
QImage drawChainPicture(qreal devicePixelRatio);

// Shows a drawing at natural size from its top-left corner, clipped to the widget;
// redrawn when the widget moves to a screen of another density.
class WiringPictureView : public QWidget {
public:
    using Drawing = std::function<QImage(qreal)>;

    WiringPictureView(Drawing drawing, QWidget* parent = nullptr);

    // The drawing as last painted (1-bit), for a look at what the user sees.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QImage image_;
};

} // namespace ui
