#pragma once

// Help topics: HTML pages in the folder "Help" beside the program, one page per help context
// ("Help/1004.html") and the index "Help/index.html". Every window stores its help context
// (Form::setHelpContextID, or setHelpContext for any widget); F1 opens the page of the context
// of the widget that has the focus (the first context found from it up through its parents),
// else the index, in the desktop's browser through the dialog seam.
#include <QString>
#include <QUrl>

class QWidget;

namespace platform::ui {

QString helpFolder();
// The context's page when present, else the index; an empty URL when neither is there.
QUrl helpTopic(int context);

void setHelpContext(QWidget& widget, int context);
// The widget's own context; 0 when it has none.
int helpContext(const QWidget& widget);
// The first non-zero context from widget up through its parents; 0 when none.
int helpContextOf(const QWidget* widget);

// Opens the context's topic; says so in a message when the help pages are not installed.
bool showHelp(int context);
bool showHelpFor(const QWidget* widget);

// Makes F1 open the help of the focus widget, once for the application.
void installHelpKey();

}  // namespace platform::ui
