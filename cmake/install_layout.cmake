# Where an installed tree keeps the programs and their files, relative to the prefix (/usr in
# the Debian package). The programs find their files from their own folder, so a tree works
# under any prefix: the module finds its help file in ../share/qsx5020 (shell/help_viewer.cpp),
# its sibling modules in ../lib/qsx5020 (shell/launcher.cpp), and the simulated switch its images
# in ../share/qsx5020/images (sim/image_search.cpp). These folders and those look-ups go together.
set(QSX_INSTALL_BINDIR bin)
set(QSX_INSTALL_PRIVATEDIR lib/qsx5020)  # programs the module starts, not on the search path
set(QSX_INSTALL_DATADIR share/qsx5020)
set(QSX_INSTALL_MANDIR share/man/man1)

# The version every program answers to --version with.
add_library(qsx_version INTERFACE)
target_compile_definitions(qsx_version INTERFACE QSX_VERSION="${PROJECT_VERSION}")

# Installs a manual page of section 1 (a roff source beside its program), compressed as Debian
# wants it; -n keeps the archive free of a time stamp, so two builds give the same bytes.
function(qsx_install_man page)
    get_filename_component(name ${page} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh
                ${CMAKE_CURRENT_SOURCE_DIR}/${page} ${compressed}
        DEPENDS ${page}
        VERBATIM)
    add_custom_target(man_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${QSX_INSTALL_MANDIR})
endfunction()
