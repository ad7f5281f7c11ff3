// Stands in for Qt's own QtWidgets/qtwidgetsglobal.h on the include path of a
// logic library (cmake/LogicLibrary.cmake). Every Qt Widgets header includes
// <QtWidgets/qtwidgetsglobal.h>, so this file is reached whichever way the
// header is spelled. No include guard: it must fail on every inclusion.
#error "a logic library must not use Qt Widgets; move this code to the window library"
