#pragma once

// Registers the program's resource collection and sets its organisation and application names, as main() does.
// Call first in every test's initTestCase().
void initHarfixTest();
