# The Debian package, from the install rules: cpack -G DEB (scripts/package.sh runs it).
set(QSX_PACKAGE_MAINTAINER "QSX-5020 Management Module developers <qsx5020@localhost>"
    CACHE STRING "The Debian package's maintainer: name and mail address")
set(CPACK_PACKAGE_NAME qsx5020)
set(CPACK_PACKAGE_VENDOR "QSX-5020 Management Module developers")
set(CPACK_PACKAGE_CONTACT ${QSX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The first line is the synopsis, the others the long description.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "management module for Brevant QSX switch stacks over SNMP"
    "A desktop program that manages one stack of Brevant QSX managed Ethernet"
    "switches over SNMP (v1, v2c and v3 with USM): the front panels of its units"
    "with live port LEDs, and a menu of configuration dialogs. A network management"
    "console starts it with the switch's address and credentials."
    "."
    "The package also holds qsx-mibview, the views of the standard MIBs that the"
    "module's menu opens, qsx-snmp, a command-line front end of the module's SNMP"
    "library, and qsx-switchsim, a simulated switch stack to try the module against.")
# The libraries the programs link (Qt 6, net-snmp, the C++ run time) give the dependencies, as
# dpkg-shlibdeps computes them. Qt loads its platform plugin at run time, so no link names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS snmp)

include(CPack)
