// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// What a document system or a PDF reader's properties show of a saved report without
// opening its pages: the title, the program as the author, the tab's question as the
// subject and the keywords. The toolkit's PDF writer keeps only the title and the
// creator in the file's information dictionary; the rest goes in the document's XMP
// metadata, where readers look for it first.

#include "ui/report/report.h"

#include <QByteArray>

namespace ui {

// The report's XMP packet: dc:title, dc:creator, dc:description, dc:subject and
// pdf:Keywords, with the creating program and the writer as the information
// dictionary names them, so that the two never disagree.
QByteArray reportXmpMetadata(const Report& report);

} // namespace ui
