// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "app/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <array>

namespace ui {
namespace {

// The colours of packaging/icon.png (ARGB, not premultiplied);
// a pixel's letter is its index from 'a'.
constexpr std::array<QRgb, 25> Palette = {
    0x00000000, 0x1e1b3550, 0x401b3550, 0x771b3651, 0xff1b3550, 0xff1e3b59, 0xff29527b,
    0xff2a537b, 0xff2f5d8a, 0xff3a6690, 0xff86a1bb, 0xffffffff, 0x041b1b1b, 0x291b1b1b,
    0x401b1b1b, 0xff1b1b1b, 0xff947926, 0xffbd992a, 0xffdcb12d, 0xfff4c430, 0x02c0392b,
    0x40c0392b, 0xffc0392b, 0x42c0392b, 0x70c0392b,
};

// Serves as both width and height: Rows holds this many strings, and windowIconImage reads this
// many letters from each. Rows.at checks the row index only, so every string must keep its full 48
// letters.
constexpr int Size = 48;

// Its pixels, row by row from the top.
constexpr std::array<const char*, Size> Rows = {
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaabcccccccccccbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aadeeeeeeeeeeeeedaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "abefghhhhhhhhhgfebaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acegiiiiiiiiiiigecaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acehiiiijkjiiiihecaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acehiiiiklkiiiihecaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acehiiiiklkiiiihecaaaaamnonmaaaamnonmaaaamnonmaa",
    "acehijkkklkkkjihecaaaaopppppoaaopppppoaaopppppoa",
    "acehiklllllllkihecaaaoppqrqppooppqrqppooppqrqppo",
    "acehijkkklkkkjihecaamppstttsppppstttsppppstttspp",
    "acehiiiiklkiiiihppppppqtttttqppqtttttqppqtttttqp",
    "acehiiiiklkiiiihpppppprtttttrpprtttttrpprtttttrp",
    "acehiiiijkjiiiihppppppqtttttqppqtttttqppqtttttqp",
    "acehiiiiiiiiiiihecaamppstttsppppstttsppppstttspp",
    "acehiiiiiiiiiiihecaaaoppqrqppooppqrqppooppqrqppo",
    "acehijkkkkkkkjihecaaaaopppppoaaopppppoaaopppppoa",
    "acehiklllllllkihecaaaaamnonmaaaamnonmaaaamnonmaa",
    "acehijkkkkkkkjihecaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acehiiiiiiiiiiihecaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "acegiiiiiiiiiiigecauvuaaaaaaaaaaaaaaaaaaaaauvuaa",
    "abefghhhhhhhhhgfebavwvaaaaaaaaaaaaaaaaaaaaavwvaa",
    "aadeeeeeeeeeeeeedaavwvaaaaaaaaaaaaaaaaaaaaavwvaa",
    "aaabcccccccccccbaaaxwyvvvvvvvvvvvvvvvvvvvvvywxaa",
    "aaaaaaaaaaaaaaaaaaaywwwwwwwwwwwwwwwwwwwwwwwwwyaa",
    "aaaaaaaaaaaaaaaaaaaxwyvvvvvvvvvvvvvvvvvvvvvywxaa",
    "aaaaaaaaaaaaaaaaaaavwvaaaaaaaaaaaaaaaaaaaaavwvaa",
    "aaaaaaaaaaaaaaaaaaavwvaaaaaaaaaaaaaaaaaaaaavwvaa",
    "aaaaaaaaaaaaaaaaaaauvuaaaaaaaaaaaaaaaaaaaaauvuaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

// Decodes Rows through Palette, one letter per pixel. In row 14, for example, the 'd' at x = 2 is
// index 3, the half-transparent 0x771b3651, and the 'e' beside it is index 4, the opaque
// 0xff1b3550.
QImage windowIconImage() {
    // The format must be the non-premultiplied one, as Palette's colours are; a premultiplied
    // format would get the translucent edge pixels wrong. The new image's pixels are
    // uninitialised, so the loops have to write every one.
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        // In this format each pixel is one 32-bit QRgb, so whole palette values can be stored
        // without regard to byte order.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Size; ++x) {
            // The letters in use end at 'y', index 24. Any later character makes at() throw
            // std::out_of_range, and so does one below 'a', whose negative difference becomes a
            // huge std::size_t.
            line[x] = Palette.at(static_cast<std::size_t>(Rows.at(y)[x] - 'a'));
        }
    }
    return image;
}

} // namespace

// Needs the application object to exist, because it makes a QPixmap; main calls it after creating
// one. Each call decodes the pixels afresh.
QIcon windowIcon() {
    return QIcon(QPixmap::fromImage(windowIconImage()));
}

} // namespace ui
