# Writes ShaderSources.cpp, which holds the text of every file in FOLDER.
file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*)
set(code "#include \"platform/render/ShaderDefinition.h\"\n\n")
string(APPEND code "std::string_view Nimbus::ShaderSource(std::string_view file) {\n")
foreach(name ${names})
    file(READ ${FOLDER}/${name} text)
    string(APPEND code "if (file == \"${name}\") { return R\"glsl(${text})glsl\"; }\n")
endforeach()
file(WRITE ShaderSources.cpp "${code}return {};\n}\n")
