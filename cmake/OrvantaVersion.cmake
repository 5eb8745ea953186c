# orvanta_version(target MAJOR m MINOR n REVISION r TITLE t DESCRIPTION d COMPANY c
#                 COPYRIGHT x)
# Embeds the version record of a program or library: a small generated C source that puts
# an ELF note (name "Orvanta", type 1) into the section ".note.orvanta.version". The
# fixed version is MAJOR.MINOR.0.REVISION; the texts are UTF-8.
# kernel::ReadFileVersion reads it back from the file on disk.

function(_orvanta_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "?" "\\?" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(orvanta_version target)
  cmake_parse_arguments(V "" "MAJOR;MINOR;REVISION;TITLE;DESCRIPTION;COMPANY;COPYRIGHT" "" ${ARGN})
  if(V_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orvanta_version(${target}): unknown arguments ${V_UNPARSED_ARGUMENTS}")
  endif()
  foreach(part MAJOR MINOR REVISION)
    if(NOT DEFINED V_${part})
      set(V_${part} 0)
    endif()
    if(NOT V_${part} MATCHES "^[0-9]+$" OR V_${part} GREATER 65535)
      message(FATAL_ERROR "orvanta_version(${target}): ${part} must be a number from 0 to 65535")
    endif()
  endforeach()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    message(FATAL_ERROR "orvanta_version needs the C language enabled")
  endif()
  _orvanta_c_string(title "${V_TITLE}")
  _orvanta_c_string(description "${V_DESCRIPTION}")
  _orvanta_c_string(company "${V_COMPANY}")
  _orvanta_c_string(copyright "${V_COPYRIGHT}")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.c)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
"/* Version record of @target@, made by orvanta_version(). */
#define ORVANTA_VERSION_TEXTS @title@ \"\\0\" @description@ \"\\0\" @company@ \"\\0\" @copyright@

struct orvanta_version_note {
    unsigned int namesz, descsz, type;
    char name[8];
    unsigned short parts[4];
    char texts[(sizeof(ORVANTA_VERSION_TEXTS) + 3) & ~3u];
};

__attribute__((section(\".note.orvanta.version\"), aligned(4), used))
static const struct orvanta_version_note orvanta_version_note = {
    8, 8 + sizeof(ORVANTA_VERSION_TEXTS), 1, \"Orvanta\",
    {@V_MAJOR@, @V_MINOR@, 0, @V_REVISION@},
    ORVANTA_VERSION_TEXTS};
")
  target_sources(${target} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "-w")
  set_target_properties(${target} PROPERTIES
    ORVANTA_VERSION_MAJOR ${V_MAJOR} ORVANTA_VERSION_MINOR ${V_MINOR}
    ORVANTA_VERSION_REVISION ${V_REVISION})
endfunction()

# orvanta_layer_version(target description): the version record of a window-layer library,
# which the installation check lists beside the components it serves.
function(orvanta_layer_version target description)
  orvanta_version(${target} MAJOR 1 MINOR 0 REVISION 1
    TITLE "Orvanta" DESCRIPTION "${description}"
    COMPANY "Orvanta" COPYRIGHT "Copyright (C) 2026 Orvanta")
endfunction()
