// A source with one warning, built by the test warnings.fail_the_build: the build of our code
// must stop at it. Never part of a program.
int WarningProbe(int x)
{
    int unused = x * 2;
    return x;
}
