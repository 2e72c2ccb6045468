# The real printer service: Qt paints the page, CUPS takes the job.
find_package(Qt6 REQUIRED COMPONENTS Gui PrintSupport)
# Debian's libcups2-dev ships no pkg-config file.
find_path(CUPS_INCLUDE_DIR cups/cups.h REQUIRED)
find_library(CUPS_LIBRARY cups REQUIRED)

add_library(orva_qtdrucker STATIC ${CMAKE_CURRENT_LIST_DIR}/QtDrucker.cpp ${CMAKE_CURRENT_LIST_DIR}/QtDrucker.h)
target_include_directories(orva_qtdrucker PRIVATE ${CUPS_INCLUDE_DIR})
target_link_libraries(orva_qtdrucker PUBLIC orva_fenster Qt6::Gui Qt6::PrintSupport PRIVATE ${CUPS_LIBRARY})
