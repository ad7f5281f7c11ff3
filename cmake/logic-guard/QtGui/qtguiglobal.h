// Stands in for Qt's own QtGui/qtguiglobal.h on the include path of a logic
// library (cmake/LogicLibrary.cmake). Every Qt Gui header includes
// <QtGui/qtguiglobal.h>, so this file is reached whichever way the header is
// spelled, and through every Qt Widgets header as well. No include guard: it
// must fail on every inclusion.
#error "a logic library must not use Qt Gui; move this code to the window library"
