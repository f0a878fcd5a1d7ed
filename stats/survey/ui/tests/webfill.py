#!/usr/bin/python3
"""Fills in the generated web survey with a headless browser, as two respondents, and checks what
a stranger can get from the site. Used by the web version's end-to-end test:

    webfill.py ADDRESS OUTFILE      (the export key in the environment, SURVEY_EXPORT_KEY)

Writes what export.php gives for the key into OUTFILE. Prints one line per failed check and
exits 1 when any failed; 2 when the browser cannot be started. With SURVEY_SCREENSHOT_DIR set it
saves pictures of the page there."""

import os
import sys
import time
import urllib.error
import urllib.parse
import urllib.request

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support import expected_conditions as EC
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError as e:  # python3-selenium missing: the caller skips
    print("selenium cannot be loaded: %s" % e)
    sys.exit(2)

address = sys.argv[1].rstrip("/") + "/"
outfile = sys.argv[2]
key = os.environ.get("SURVEY_EXPORT_KEY", "")
shots = os.environ.get("SURVEY_SCREENSHOT_DIR", "")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def request(path, data=None, headers=None):
    """Status and body of a plain request (no browser, no session)."""
    body = urllib.parse.urlencode(data).encode() if data is not None else None
    req = urllib.request.Request(address + path, data=body, headers=headers or {})
    try:
        with urllib.request.urlopen(req, timeout=10) as r:
            return r.status, r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.read()


began = time.monotonic()


def phase(name):
    print("%6.2f s %s" % (time.monotonic() - began, name), flush=True)


options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--window-size=1000,800"):
    options.add_argument(a)
try:
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
except Exception as e:  # no usable browser: the caller skips
    print("browser cannot start: %s" % e)
    sys.exit(2)
wait = WebDriverWait(driver, 10, poll_frequency=0.05)
phase("browser started")


def button(caption):
    for b in driver.find_elements(By.CSS_SELECTOR, "div.kop button"):
        if b.text == caption and b.is_displayed():
            return b
    return None


def go(caption, times=1):
    for _ in range(times):
        b = button(caption)
        check(b is not None, caption + " is shown")
        if b is not None:
            b.click()


def back_to(field):
    """Previous until the item with this field is shown. An alert raised as the field loses the
    focus may come before or after the page has moved on, as the browser's timing has it."""
    for _ in range(3):
        time.sleep(0.2)  # a click held up by the alert lands first
        if field.is_displayed():
            return
        go("Previous")
    check(field.is_displayed(), "the field's item is shown again")


def settled():
    """Every answer sent: the page's own count of posts under way is 0."""
    wait.until(lambda d: d.execute_script("return !window.surveySending || !window.surveySending();"))


def submit():
    b = wait.until(lambda d: button("Submit"))
    b.click()


def alert_says(text):
    alert = wait.until(EC.alert_is_present())
    said = alert.text
    alert.accept()
    check(said == text, "alert %r, expected %r" % (said, text))


def respondent(age, colour, pet, checks, remarks, ranks, leave_age_empty=False, empty_remarks=False, shot=None):
    driver.get(address)
    wait.until(EC.presence_of_element_located((By.ID, "id1")))
    check(button("Previous") is None, "no Previous on item 1")
    check(button("Submit") is None, "Submit hidden until the required items are seen")
    go("Next")
    age_field = driver.find_element(By.ID, "id2f1")
    Select(driver.find_element(By.ID, "id2c2")).select_by_value(colour)
    go("Next")
    driver.find_element(By.ID, "id3r3_%d" % pet).click()
    for k in checks:
        driver.find_element(By.ID, "k4_%d" % k).click()
    driver.find_element(By.ID, "id3f5").send_keys(remarks)
    if shot:
        driver.save_screenshot(os.path.join(shots, shot))
    go("Next")
    if empty_remarks:
        # An answer emptied again leaves no line in the answers file.
        go("Previous")
        driver.find_element(By.ID, "id3f5").clear()
        go("Next")
    for row, choice in enumerate(ranks):
        driver.find_element(By.ID, "f%d_%d" % (6 + row, choice)).click()
    settled()
    if leave_age_empty:
        submit()
        alert_says("Not all required fields are filled in")
        check("fout" in (age_field.get_attribute("class") or ""), "the empty field is marked")
        go("Previous", 2)
        # A number that is no whole number is refused in the page and not sent.
        age_field.send_keys("3.5")
        go("Next")
        alert_says("3.5no integer;")
        back_to(age_field)
        age_field.clear()
    else:
        go("Previous", 2)
    age_field.send_keys(str(age))
    go("Next")  # the field loses the focus: its answer is sent
    settled()
    submit()
    wait.until(lambda d: "Data is saved" in d.page_source)
    check("Thank you for filling" in driver.page_source, "thanks shown")


try:
    respondent(34, "2", 2, [1, 2], "line one\nline two", [1, 3], leave_age_empty=True,
               shot="web-page-opinions.png" if shots else None)
    phase("first respondent")
    respondent(51, "1", 1, [2], "gone", [2, 1], empty_remarks=True)
    phase("second respondent")
    # A long open answer: typing stops at the length the server stores (not submitted).
    limit = int(os.environ.get("SURVEY_MAX_ANSWER", "10000"))
    driver.get(address)
    wait.until(EC.presence_of_element_located((By.ID, "id1")))
    go("Next", 2)
    remarks = driver.find_element(By.ID, "id3f5")
    driver.execute_script("arguments[0].value = 'x'.repeat(arguments[1] - 1);", remarks, limit)
    remarks.send_keys("yz")
    length = driver.execute_script("return arguments[0].value.length;", remarks)
    check(length == limit, "a long answer stops at %d characters (%d)" % (limit, length))
    if shots:
        driver.get(address)
        driver.save_screenshot(os.path.join(shots, "web-page-start.png"))
finally:
    driver.quit()
phase("browser closed")

# What a stranger gets.
status, body = request("data/datafile.php")
check(b"Array" not in body and b"identifier" not in body, "a plain GET of the answers file yields no answers")
status, body = request("export.php")
check(status == 403 and body == b"", "export without the key refused (%d, %d bytes)" % (status, len(body)))
status, body = request("export.php", headers={"X-Export-Key": "0" * 64})
check(status == 403 and body == b"", "export with a wrong key refused")
status, body = request("process_naam.php", {"currentId": "id2f1", "currentVal": "99"})
check(status == 403, "a post to process_naam.php without the token is refused (%d)" % status)
status, body = request("verwerk.php", {"f1": "99"})
check(status == 403 and b"Data is saved" not in body, "a post to verwerk.php without the token is refused (%d)" % status)

status, body = request("export.php", headers={"X-Export-Key": key})
check(status == 200, "export with the key (%d)" % status)
with open(outfile, "wb") as f:
    f.write(body)

phase("plain requests")
print("webfill: %d checks failed" % len(failures))
sys.exit(1 if failures else 0)
