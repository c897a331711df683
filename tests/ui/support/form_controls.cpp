// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "form_controls.h"

#include "ui/widgets/string_grid.h"
#include "ui/widgets/wiring_picture_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

// Binds each member of FormControls to the child widget whose object name equals the member's
// name, searching the form's whole tree. A missing name or a different class aborts the process,
// so a constructed FormControls holds no null pointers; it does not own the widgets.
template <class Control> Control* find(QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        std::fprintf(stderr, "the window has no control %s of the designed kind\n", name);
        std::abort();
    }
    return control;
}

} // namespace

// The member supplies both the class and the name: FIND(Edit1) expands to
// Edit1(find<QLineEdit>(form, "Edit1")). Renaming a member therefore changes which object is
// looked up.
#define FIND(name) name(find<std::remove_pointer_t<decltype(name)>>(form, #name))

FormControls::FormControls(QWidget& form)
    : FIND(TabSheet), FIND(v1), FIND(TabSheet2), FIND(Image2), FIND(Label1), FIND(Label3),
      FIND(ComboBox1), FIND(Label2), FIND(ComboBox2), FIND(Label5), FIND(Edit1), FIND(Label6),
      FIND(Button1), FIND(Label7), FIND(Image3), FIND(Label8), FIND(Edit2), FIND(Label9),
      FIND(ComboBox5), FIND(Button2), FIND(StringGrid1), FIND(Button3), FIND(Label10), FIND(Edit4),
      FIND(Label11), FIND(Button4), FIND(Label12) {}

#undef FIND

int segmentRows(const FormControls& controls) {
    int rows = 0;
    // Rows run from 1 up to and including rowCount(); an empty first cell is skipped without
    // ending the count.
    for (int row = 1; row <= controls.StringGrid1->rowCount(); ++row) {
        if (!controls.StringGrid1->cell(0, row).isEmpty()) {
            ++rows;
        }
    }
    return rows;
}
