# Resource-only Windows modules, built from .rc scripts with the mingw binutils, and the
# embedding of a built module into a C++ library.

find_program(REVIVA_WINDRES NAMES i686-w64-mingw32-windres REQUIRED)
find_program(REVIVA_PE_LD NAMES i686-w64-mingw32-ld REQUIRED)
find_program(REVIVA_CPP NAMES cpp REQUIRED)

# reviva_add_resource_module(<target> RC <script.rc> OUTPUT <file.dll>
#                            [INCLUDE_DIRS dirs...] [DEPENDS files-or-targets...])
# Builds <file.dll>, a PE32 image that holds nothing but resources. Relative file names in the
# script are looked up in the INCLUDE_DIRS (generated art lives in the build tree). Scripts that
# the script #includes are tracked; files it names (BITMAP, WAVE, RCDATA) are not, so list them or
# the target that makes them in DEPENDS.
#
# Text: windres reads narrow strings in code page 1252 unless the script says
# `#pragma code_page(65001)` (UTF-8). The pragma holds for the rest of the preprocessed text,
# included scripts too, so put it at the top; once it is on, octal escapes of 1252 bytes ("\351")
# are invalid UTF-8 and cut the string short. A quote inside a string is written "".
function(reviva_add_resource_module target)
  cmake_parse_arguments(R "" "RC;OUTPUT" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  get_filename_component(rc "${R_RC}" ABSOLUTE)
  get_filename_component(rcdir "${rc}" DIRECTORY)
  get_filename_component(output "${R_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(outdir "${output}" DIRECTORY)
  file(MAKE_DIRECTORY "${outdir}")
  set(obj "${CMAKE_CURRENT_BINARY_DIR}/${target}.res.o")
  set(dep "${CMAKE_CURRENT_BINARY_DIR}/${target}.res.d")
  set(incs "-I${rcdir}")
  foreach(d IN LISTS R_INCLUDE_DIRS)
    list(APPEND incs "-I${d}")
  endforeach()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${REVIVA_WINDRES} --preprocessor=${REVIVA_CPP} --preprocessor-arg=-E
            --preprocessor-arg=-xc-header --preprocessor-arg=-DRC_INVOKED
            --preprocessor-arg=-MD --preprocessor-arg=-MF --preprocessor-arg=${dep}
            --preprocessor-arg=-MT --preprocessor-arg=${output}
            ${incs} -O coff -i "${rc}" -o "${obj}"
    COMMAND ${REVIVA_PE_LD} --dll -e 0 -s --no-insert-timestamp -o "${output}" "${obj}"
    MAIN_DEPENDENCY "${rc}"
    DEPENDS ${R_DEPENDS}
    DEPFILE "${dep}"
    COMMENT "Resource module ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()

# reviva_embed_file(<library> FILE <path> SYMBOL <name> [DEPENDS targets...])
# A static library with two C functions: `const unsigned char* <name>_data()` and
# `unsigned long <name>_size()`, the bytes of <path> as they were at build time.
function(reviva_embed_file lib)
  cmake_parse_arguments(E "" "FILE;SYMBOL" "DEPENDS" ${ARGN})
  set(src "${CMAKE_CURRENT_BINARY_DIR}/${lib}_embed.cpp")
  file(WRITE "${src}.in"
"// Generated: the bytes of ${E_FILE}.
__asm__(
  \".section .rodata\\n\"
  \".balign 16\\n\"
  \"${E_SYMBOL}_begin:\\n\"
  \".incbin \\\"${E_FILE}\\\"\\n\"
  \"${E_SYMBOL}_end:\\n\"
  \".byte 0\\n\"
  \".previous\\n\");
extern \"C\" {
extern const unsigned char ${E_SYMBOL}_begin[] __asm__(\"${E_SYMBOL}_begin\");
extern const unsigned char ${E_SYMBOL}_end[] __asm__(\"${E_SYMBOL}_end\");
const unsigned char* ${E_SYMBOL}_data() { return ${E_SYMBOL}_begin; }
unsigned long ${E_SYMBOL}_size() {
  return static_cast<unsigned long>(${E_SYMBOL}_end - ${E_SYMBOL}_begin);
}
}
")
  configure_file("${src}.in" "${src}" COPYONLY)
  add_library(${lib} STATIC "${src}")
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${E_FILE}")
  if(E_DEPENDS)
    add_dependencies(${lib} ${E_DEPENDS})
  endif()
endfunction()
