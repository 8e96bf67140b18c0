# Writes OUTPUT, a C++ source with the built-in exercises: each file of DIRECTORY/*.txt by its
# name without ".txt", in the order of the names, its text as bytes.
#   cmake -DDIRECTORY=... -DOUTPUT=... -P embed_exercises.cmake
file(GLOB files ${DIRECTORY}/*.txt)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(file ${files})
    get_filename_component(id ${file} NAME_WE)
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND arrays "constexpr char kText${index}[] = {${bytes}};\n")
    string(APPEND entries "    {\"${id}\", {kText${index}, sizeof kText${index}}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Written by embed_exercises.cmake from resources/exercises.
#include \"builtin_exercises.h\"

#include <array>

namespace talmun {

namespace {

${arrays}
constexpr std::array<BuiltinExercise, ${index}> kExercises = {{
${entries}}};

}  // namespace

std::span<const BuiltinExercise> builtinExercises() {
    return kExercises;
}

}  // namespace talmun
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
