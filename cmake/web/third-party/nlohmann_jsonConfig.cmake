# nlohmann/json's headers, copied into this prefix so that the web build never puts the host's
# /usr/include on its include path.
get_filename_component(_json_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${_json_prefix}/include")
endif()
set(nlohmann_json_VERSION 3.11.2)
set(nlohmann_json_FOUND TRUE)
