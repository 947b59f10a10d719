# The layer check on a floor of two siblings, one of which reaches into the
# other's folder.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)
sorvelt_check_layers(${CMAKE_CURRENT_LIST_DIR} high/base low "high|side")
