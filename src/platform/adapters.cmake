# The Qt adapters of the link engine: serial line and timers.
target_sources(zepha_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt_serial_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_timer_source.cpp
)
