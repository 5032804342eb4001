#include "tests/components/kavro_drop_lst/drop_list_fixture.h"
