# "Delete records" and "Delete non selected records" on 1 000 000 cases, half of them deselected
# (goal under 100 ms), against erasing the same owning pointers from a plain vector.
suite_bench(NAME deleterecords SOURCES ${SUITE_ROOT}/bench/deleterecords.cpp LIBS stats_math)
