# The layer check on three folders: the lowest inside the highest, and the
# middle one reaching up to the highest.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)
sorvelt_check_layers(${CMAKE_CURRENT_LIST_DIR} high/base low high)
