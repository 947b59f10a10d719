# The libraries form layers, one folder each: a file may include the headers
# of its own layer and of those below it, never of one above. The layers are
# given as folders relative to ROOT, bottom first; a file belongs to the
# deepest of them that holds it, so a folder inside another can be a layer of
# its own, and a new file is placed by where it is put. Folders joined by |
# are siblings on one floor (the programs): each may include what lies below
# the floor, none another's headers. An include outside every layer's folder
# (a system header, a generated file) is not looked at.

# The rank of the layer of PATH (relative to ROOT) in RANK, -1 for none, and
# its folder in FOLDER.
function(sorvelt_layer_of PATH RANK FOLDER)
    set(best_rank -1)
    set(best_folder "")
    set(best_length 0)
    set(rank 0)
    foreach(floor IN LISTS SORVELT_LAYER_FOLDERS)
        string(REPLACE "|" ";" siblings "${floor}")
        foreach(folder IN LISTS siblings)
            string(LENGTH "${folder}/" length)
            string(SUBSTRING "${PATH}" 0 ${length} head)
            if(head STREQUAL "${folder}/" AND length GREATER best_length)
                set(best_rank ${rank})
                set(best_folder ${folder})
                set(best_length ${length})
            endif()
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${RANK} ${best_rank} PARENT_SCOPE)
    set(${FOLDER} ${best_folder} PARENT_SCOPE)
endfunction()

function(sorvelt_check_layers ROOT)
    set(SORVELT_LAYER_FOLDERS ${ARGN})
    set(files "")
    string(REPLACE "|" ";" folders "${SORVELT_LAYER_FOLDERS}")
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${ROOT}"
            "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.inc")
        list(APPEND files ${found})
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(faults "")
    set(across "")
    foreach(file IN LISTS files)
        sorvelt_layer_of("${file}" rank layer)
        file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
            sorvelt_layer_of("${included}" included_rank included_layer)
            if(included_rank GREATER rank)
                string(APPEND faults "\n  ${file} (${layer}) includes ${included} "
                                     "(${included_layer})")
            elseif(included_rank EQUAL rank AND NOT included_layer STREQUAL layer)
                string(APPEND across "\n  ${file} (${layer}) includes ${included} "
                                     "(${included_layer})")
            endif()
        endforeach()
    endforeach()
    set(message "")
    if(faults)
        string(APPEND message "A lower library reaches up:${faults}\n")
    endif()
    if(across)
        string(APPEND message "A program reaches into a sibling's folder:${across}\n")
    endif()
    if(message)
        message(FATAL_ERROR "${message}")
    endif()
endfunction()

# Each library is its folder: every source a target lists (generated files
# aside) must lie in that folder's layer, not in one inside or beside it.
# Takes pairs of a target and its folder; the layers' folders are the
# caller's SORVELT_LAYER_FOLDERS, relative to the top source folder, and a
# source is read relative to its target's folder.
function(sorvelt_check_library_folders)
    set(faults "")
    set(pairs ${ARGN})
    list(LENGTH pairs count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET pairs ${i} target)
        list(GET pairs ${j} folder)
        get_target_property(sources ${target} SOURCES)
        get_target_property(target_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(IS_ABSOLUTE "${source}" OR source MATCHES "^\\$<")
                continue()
            endif()
            file(RELATIVE_PATH source "${CMAKE_SOURCE_DIR}" "${target_dir}/${source}")
            sorvelt_layer_of("${source}" rank layer)
            if(NOT layer STREQUAL folder)
                string(APPEND faults "\n  ${target} lists ${source}, of ${layer}/ instead of ${folder}/")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "A library reaches out of its folder:${faults}")
    endif()
endfunction()
