#pragma once

namespace velumo {

// Loads Qt's own Simplified Chinese translations (Debian's qt6-translations-l10n) into the
// running application, so that what Qt itself draws or writes (file dialogs, standard buttons,
// the command line's help) speaks the program's language. Call once the application object
// exists. Returns false when they are not installed: Qt's texts then stay in English.
bool installQtChineseTranslations();

} // namespace velumo
