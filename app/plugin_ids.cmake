# Writes OUT, the C++ table of what each plugin of this build is: its file's
# name and its GNU build id (the note the linker writes near the top of the
# file). The program refuses a plugin that is not one of these.
#   cmake -DOUT=plugin_ids.cpp -DPLUGINS="a.so|b.so" -P plugin_ids.cmake
string(REPLACE "|" ";" plugins "${PLUGINS}")
set(rows "")
foreach(plugin ${plugins})
  get_filename_component(name ${plugin} NAME)
  file(READ ${plugin} head LIMIT 8192 HEX)
  # namesz 4, descsz 20, type 3 (NT_GNU_BUILD_ID), "GNU\0", then the 20 bytes.
  string(FIND "${head}" "040000001400000003000000474e5500" at)
  math(EXPR odd "${at} % 2")
  if(at LESS 0 OR odd)
    message(FATAL_ERROR "${plugin}: no build id in its first 8 KiB")
  endif()
  math(EXPR at "${at} + 32")
  string(SUBSTRING "${head}" ${at} 40 id)
  string(APPEND rows "    {\"${name}\", \"${id}\"},\n")
endforeach()
set(text "// Made by the build (app/plugin_ids.cmake): the plugins of this build.
#include \"app/plugins.h\"

namespace esc {

const PluginId kBuildPlugins[] = {
${rows}    {nullptr, nullptr},
};

}  // namespace esc
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE ${OUT} "${text}")
endif()
