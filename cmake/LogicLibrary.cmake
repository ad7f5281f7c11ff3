# zelq_logic_guard(<target>...): keeps Qt Widgets and Qt Gui out of a logic
# library.
#
# A logic library links Qt6::Core only, but Qt's include root comes with
# Qt6::Core, so <QtWidgets/QWidget> would still compile in it. Every Qt Widgets
# header includes <QtWidgets/qtwidgetsglobal.h> and every Qt Gui header
# <QtGui/qtguiglobal.h>; cmake/logic-guard holds an #error in place of each,
# and goes first on the target's include path (-I, searched before the
# -isystem folders of Qt's imported targets). So any spelling of a Widgets or
# Gui header stops the build with a message naming the problem. PRIVATE: the
# window library and the tests that link the logic library are not affected.
set(ZELQ_LOGIC_GUARD_DIR ${CMAKE_CURRENT_LIST_DIR}/logic-guard)

function(zelq_logic_guard)
  foreach(target IN LISTS ARGN)
    target_include_directories(${target} BEFORE PRIVATE ${ZELQ_LOGIC_GUARD_DIR})
  endforeach()
endfunction()
