#pragma once

class QCoreApplication;

namespace ui {

// Qt's own texts (standard buttons, the fields' context menus) in the user's
// language, from those built into the program or else those installed with Qt.
// Missing files leave them in English; the program's own texts are Russian regardless.
void installToolkitTranslations(QCoreApplication& application);

} // namespace ui
