// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "ui/wiring_pictures.h"

#include "ui/fonts/fonts.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int ThickLine = 3;
constexpr int SensorRadius = 12;

// Draws in grey levels without smoothing, then keeps one bit per pixel: the
// drawing stays the black-on-white line art it is on every screen.
template <typename Draw> QImage monochrome(qreal ratio, Draw draw) {
    const QSize device = (QSizeF(WiringPictureSize) * ratio).toSize();
    QImage canvas(device, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.scale(ratio, ratio);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = baseFont();
        font.setPixelSize(12);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    }
    QImage mono = canvas.convertToFormat(QImage::Format_Mono,
                                         Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither);
    mono.setDevicePixelRatio(ratio);
    return mono;
}

void drawPowerUnit(QPainter& painter, const QRect& box) {
    painter.drawRect(box);
    const QRect upper(box.left(), box.top() + box.height() / 2 - 18, box.width(), 16);
    const QRect lower(box.left(), box.top() + box.height() / 2 + 2, box.width(), 16);
    painter.drawText(upper, Qt::AlignCenter, QStringLiteral("КВР-5-И,"));
    painter.drawText(lower, Qt::AlignCenter, QStringLiteral("КВР-5"));
}

void drawThickLine(QPainter& painter, QPoint from, QPoint to) {
    painter.save();
    painter.setPen(QPen(Qt::black, ThickLine, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

void drawSensor(QPainter& painter, QPoint centre) {
    painter.save();
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, SensorRadius, SensorRadius);
    painter.restore();
}

void drawDots(QPainter& painter, QPoint first, QPoint step) {
    painter.save();
    painter.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        painter.drawEllipse(first + i * step, 1, 1);
    }
    painter.restore();
}

void drawCentredText(QPainter& painter, int centreX, int baselineY, const QString& text) {
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QPoint(centreX - width / 2, baselineY), text);
}

void drawTextEndingAt(QPainter& painter, int rightX, int baselineY, const QString& text) {
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QPoint(rightX - width, baselineY), text);
}

} // namespace

QImage drawLumpedGroupPicture(qreal devicePixelRatio) {
    return monochrome(devicePixelRatio, [](QPainter& painter) {
        const QRect unit(16, 72, 104, 76);
        drawPowerUnit(painter, unit);

        const int lineY = unit.center().y();
        // The cable ends two thirds of the way across, where it fans out to the group.
        const QPoint fan(WiringPictureSize.width() * 2 / 3, lineY);
        drawThickLine(painter, QPoint(unit.right() + 1, lineY), fan);
        drawCentredText(painter, (unit.right() + fan.x()) / 2, lineY - 8, QStringLiteral("Lmax"));

        const int sensorX = fan.x() + 32;
        const QPoint sensors[] = {{sensorX, 30}, {sensorX, 66}, {sensorX, 190}};
        for (const QPoint& sensor : sensors) {
            painter.drawLine(fan, sensor - QPoint(SensorRadius, 0));
            drawSensor(painter, sensor);
        }
        drawDots(painter, QPoint(sensorX, 112), QPoint(0, 14));

        // The group's names stand to the left of the top circle, clear of the line to
        // it: to its right they would run past the edge of the picture.
        const int textRight = sensorX - SensorRadius - 10;
        drawTextEndingAt(painter, textRight, 27, QStringLiteral("ЛУМ-7-Ex-XX,ЛУМ-7-Ex-И-XX,"));
        drawTextEndingAt(painter, textRight, 42, QStringLiteral("ЛУМ-7-XX"));
    });
}

QImage drawChainPicture(qreal devicePixelRatio) {
    return monochrome(devicePixelRatio, [](QPainter& painter) {
        const QRect unit(16, 80, 104, 76);
        drawPowerUnit(painter, unit);

        const int lineY = unit.center().y();
        // Numbered as the segment table counts the chain: segment 1 from the power unit
        // to sensor 1, sensor n the far end of the line. A picture numbered the other
        // way round has users enter their chain reversed, and the check then judges
        // another cable than theirs.
        const int c1 = 196;
        const int c2 = 292;
        const int beforeLast = 412;
        const int cn = 508;
        const auto segment = [&](int fromX, int toX) {
            drawThickLine(painter, QPoint(fromX, lineY), QPoint(toX, lineY));
        };
        segment(unit.right() + 1, c1 - SensorRadius);
        segment(c1 + SensorRadius, c2 - SensorRadius);
        segment(c2 + SensorRadius, c2 + SensorRadius + 22); // stub before the dots
        drawDots(painter, QPoint((c2 + beforeLast) / 2 - 12, lineY), QPoint(12, 0));
        segment(beforeLast - SensorRadius - 22, beforeLast - SensorRadius); // stub after them
        segment(beforeLast + SensorRadius, cn - SensorRadius);
        for (const int x : {c1, c2, beforeLast, cn}) {
            drawSensor(painter, QPoint(x, lineY));
        }

        // The labels in the window's own text size: at the picture's smaller one the
        // one-bit "n" of "Ln" and "Cn" loses its arch and reads as a Cyrillic "п".
        QFont labelFont = painter.font();
        labelFont.setPixelSize(controlFont().pixelSize());
        painter.setFont(labelFont);
        const int labelY = lineY - SensorRadius - 10;
        drawCentredText(painter, (unit.right() + c1) / 2, labelY, QStringLiteral("L1"));
        drawCentredText(painter, c1, labelY, QStringLiteral("C1"));
        drawCentredText(painter, (c1 + c2) / 2, labelY, QStringLiteral("L2"));
        drawCentredText(painter, c2, labelY, QStringLiteral("C2"));
        drawCentredText(painter, beforeLast, labelY, QStringLiteral("Cn-1"));
        drawCentredText(painter, (beforeLast + cn) / 2, labelY, QStringLiteral("Ln"));
        drawCentredText(painter, cn, labelY, QStringLiteral("Cn"));
    });
}

} // namespace ui
