#include "stats/output/tabel.h"
#include "modal.h"
#include "stats/data/tests/fixtures.h"
#include "testsupport/qtapp.h"
