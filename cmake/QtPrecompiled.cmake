# Qt's headers are most of the compile time of a file of the window or the dialogs: each library that builds on Qt
# Widgets parses them once, into a precompiled header, rather than once per file. The tests are compiled eight
# files to a unit already, where a header of their own would cost more than it saves. Left off where a
# compiler launcher (ccache) is set, as ccache cannot cache what uses a precompiled header without sloppiness
# settings; the launcher gives the speed there.

option(TESSEL_QT_PCH "Precompile Qt's most used headers in each library that builds on Qt Widgets" ON)

set(TESSEL_QT_PCH_HEADERS
  <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QElapsedTimer> <QtCore/QFile> <QtCore/QObject>
  <QtCore/QPointer> <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer>
  <QtGui/QAccessible> <QtGui/QFontMetrics> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QPainter> <QtGui/QWindow>
  <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMainWindow>
  <QtWidgets/QMenuBar> <QtWidgets/QProgressBar> <QtWidgets/QPushButton> <QtWidgets/QScrollBar> <QtWidgets/QWidget>)

# What builds on Qt Widgets, itself or through one of the game's Qt layers.
set(TESSEL_QT_PCH_USERS Qt6::Widgets tessel_look tessel_dialogs tessel_ui)

function(tessel_precompile_qt)
  if(NOT TESSEL_QT OR NOT TESSEL_QT_PCH OR CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  tessel_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(user IN LISTS TESSEL_QT_PCH_USERS)
      if(user IN_LIST links)
        target_precompile_headers(${target} PRIVATE ${TESSEL_QT_PCH_HEADERS})
        break()
      endif()
    endforeach()
  endforeach()
endfunction()
