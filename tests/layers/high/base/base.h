// A header of the lowest layer, which includes nothing.
