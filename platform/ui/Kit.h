#pragma once

// The control kit in one include.
//
// Controls keep the original property names in camelCase (text/setText, selStart, listIndex,
// textMatrix...), sizes and places in twips (Geometry.h), and raise the original events as Qt
// signals, named:
//   Click -> clicked, DblClick -> doubleClicked, Change -> changed, GotFocus -> gotFocus,
//   LostFocus -> lostFocus, KeyDown/KeyPress/KeyUp -> keyDown/keyPress/keyUp,
//   Validate -> validate, Scroll -> scrolled, Resize -> resized, Load -> loaded,
//   Activate/Deactivate -> activated/deactivated, QueryUnload -> queryUnload,
//   Unload -> unloading, ButtonClick (toolbar) -> buttonClicked.
// Events run at once, inside the assignment or the user's action that caused them. Signals with
// reference parameters (keyAscii, keyCode, cancel) let a handler change the value; they need
// direct connections, which is what Qt makes on the user-interface thread: never connect them
// with Qt::QueuedConnection. Control arrays (ControlArray.h) pass the element's index first.
//
// Every modal question goes through Dialogs.h; tests script it with ScriptedDialogs.h.

#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Label.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Toolbar.h"
