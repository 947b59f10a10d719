# The layer check on two headers, the lower of which includes the higher.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)
set(low_FILES low.h)
set(high_FILES high.h)
sorvelt_check_layers(${CMAKE_CURRENT_LIST_DIR} low high)
