#pragma once

class QCoreApplication;

namespace ui {

// Qt's own texts (standard buttons, the fields' context menus) in the user's
// language, from the translations installed with Qt. Missing files leave them in
// English; the program's own texts are Russian regardless.
void installToolkitTranslations(QCoreApplication& application);

} // namespace ui
