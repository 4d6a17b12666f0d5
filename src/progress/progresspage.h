#pragma once

// What the progress window's pages share: a titled part, a quieter note, a
// field beside its name, and a page that scrolls.

class QGroupBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QString;
class QWidget;

namespace progresspage {

// A group with a title over its content (a vertical layout).
QGroupBox *group(const QString &title, QWidget *parent);
QLabel *note(const QString &text, QWidget *parent);
// A field beside its name, kept together when a row wraps.
QWidget *named(QLabel *name, QWidget *field, QWidget *parent);
// A page of `pages` that scrolls down where the screen is too small for
// it, and never sideways.
QScrollArea *scrollPage(QStackedWidget *pages);
// A page's words wrap to the width it has: it is as high as they need at
// that width, not as high as they would be at the narrowest.
void wrapsToWidth(QWidget *page);

} // namespace progresspage
