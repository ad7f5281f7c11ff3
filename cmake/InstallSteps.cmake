# Install-time steps that depend on the prefix: the question database, kept
# when already installed, and the desktop entry with the program's absolute path.
# Set by cmake/Install.cmake: ZELQ_INSTALL_PROGRAM_DIR, ZELQ_DATABASE, ZELQ_DESKTOP_IN.

set(zelq_folder "${CMAKE_INSTALL_PREFIX}/${ZELQ_INSTALL_PROGRAM_DIR}")

if(EXISTS "$ENV{DESTDIR}${zelq_folder}/S3_ZELQ.mdb")
  message(STATUS "Keeping: $ENV{DESTDIR}${zelq_folder}/S3_ZELQ.mdb (it holds the answer history)")
else()
  file(INSTALL "${ZELQ_DATABASE}" DESTINATION "${zelq_folder}")
endif()

# Exec is a command line: a path with reserved characters goes in double
# quotes, where " ` $ and \ take a backslash. The value then escapes \ once
# more as a desktop entry string, and % as a field code.
set(program "${zelq_folder}/zelq")
if(program MATCHES "\n")
  message(FATAL_ERROR "zelq: the install prefix holds a line break: ${CMAKE_INSTALL_PREFIX}")
endif()
set(exec "${program}")
if(NOT exec MATCHES "^[-A-Za-z0-9/._+,=@%]+$")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" ZELQ_DESKTOP_EXEC "${exec}")
string(REPLACE "\\" "\\\\" ZELQ_DESKTOP_TRYEXEC "${program}")

set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/zelq.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${ZELQ_DESKTOP_IN}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
