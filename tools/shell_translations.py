#!/usr/bin/python3
"""Writes the messages of the contexts Login, Browse and HarfixMain into the three translation files.

Run from anywhere: /usr/bin/python3 tools/shell_translations.py
Only the body of those three context blocks is replaced; every other block stays byte for byte as it is.
"""
import os

import tsfile

LANG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tr", "lang")

BOTH = "both"
# (source, Arabic text for ar_ar_ar, Arabic text for ar_ar_eg, English-interface text); None leaves a file out.
LOGIN = [
    ("Login", "الدخول Windows KB", "الدخول لوحة مفاتيح ماكينتوش", ""),
    ("Database", BOTH, "قاعدة البيانات", ""),
    ("Username", BOTH, "اسم المستخدم", ""),
    ("Password", BOTH, "كلمة السر", ""),
    ("Create User", BOTH, "انشاء مستخدم", ""),
    ("Delete User", BOTH, "حذف مستخدم", ""),
    ("Change Password", BOTH, "تغير كلمة السر", ""),
    ("LOGIN", BOTH, "الدخول", ""),
    ("...", BOTH, "...", "..."),
    ("Error", BOTH, "خطأ", ""),
    ("Current password", BOTH, "كلمة السر الحالية", ""),
    ("Your current password in the password field is empty", BOTH, "كلمة السر الحاليه  في حقل كلمة السر خاليه", ""),
    ("Wrong login password, please correct it", BOTH, "كلمة السر خطأ ، من فضلك صححها", ""),
    ("Could not connect to database", BOTH, "لم استطع الاتصال بقاعدة البيانات", ""),
    ("Couldn't open database file.", BOTH, "لم اتمكن فتح ملف قاعدة البيانات التالي", ""),
    ("Setting file does not exist in program folder and extraction failed, please reinstall", BOTH,
     "ملف الاعدادات غير موجود بمجلد الملف و تعذر استخراجه، من فضلك اعد التنصيب", ""),
    ("Users file does not exist in program folder and extraction failed, please reinstall", BOTH,
     "ملف قاعدة بيانات المستخدمين غير موجود في فهرس الملف و تعذر استخراجه، من فضلك اعد التنصيب", ""),
    # The cause line under either of the two messages above.
    ("You may not write in the data folder %1 or in the folder that should hold it (permission denied). Please "
     "allow it and start the program again.", BOTH,
     "لا يُسمح لك بالكتابة في مجلد البيانات %1 أو في المجلد الذي يجب أن يحويه (permission denied). من فضلك اسمح "
     "بذلك وأعد تشغيل البرنامج.", ""),
    ("The disk that holds the data folder %1 is full (no space left on device). Please make room on it and start "
     "the program again.", BOTH,
     "القرص الذي يحوي مجلد البيانات %1 ممتلئ (no space left on device). من فضلك أفرغ مساحة عليه وأعد تشغيل "
     "البرنامج.", ""),
    ("The data folder %1 is on a read-only disk (read-only file system). Please make it writable and start the "
     "program again.", BOTH,
     "مجلد البيانات %1 على قرص للقراءة فقط (read-only file system). من فضلك اسمح بالكتابة عليه وأعد تشغيل "
     "البرنامج.", ""),
    ("The data folder %1 cannot be made or opened (a file may stand in its place). Please check it and start the "
     "program again.", BOTH,
     "تعذّر إنشاء مجلد البيانات %1 أو فتحه (ربما يوجد ملف في مكانه). من فضلك افحصه وأعد تشغيل البرنامج.", ""),
    ("The disk that holds the data folder %1 could not write the file (input/output error). Please check the disk "
     "and start the program again.", BOTH,
     "تعذّرت على القرص الذي يحوي مجلد البيانات %1 كتابة الملف (input/output error). من فضلك افحص القرص وأعد "
     "تشغيل البرنامج.", ""),
    ("The file could not be made in the data folder %1 (%2). Please check it and start the program again.", BOTH,
     "تعذّر إنشاء الملف في مجلد البيانات %1 (%2). من فضلك افحصه وأعد تشغيل البرنامج.", ""),
    ("Couldn't create activity log table in users database, please check and restart the program ", BOTH,
     "تعذر انشاء جدول الحركة في قاعدة بيانات المستخدمين، من فضلك راجع و اعد تشغيل البرنامج", ""),
    ("Couldn't create Setting table in users database, please check and restart the program ", BOTH,
     "تعذر انشاء جدول الاعدادات في قاعدة بيانات الاعدادات من فضلك راجع و اعد تشغيل البرنامج", ""),
    ("Couldn't create INFO table in users database, please check and restart the program ", None, None, ""),
    ("Couldn't create USER table in users database, please check and restart the program ", None,
     "تعذر انشاء جدول مستخدم في قاعدة البيانات من فضلك تأكد من التنصيب و اعد تشغيل البرنامج", ""),
    ("New user name", BOTH, "اسم مستخدم جديد", ""),
    ("New password", BOTH, "كلمة سر جديدة", ""),
    ("Confirm password", BOTH, "تأكييد كلمة السر", ""),
    ("OK", BOTH, "موافق", ""),
    ("Done", BOTH, "تم بنجاح", ""),
    ("Password can not be empty", BOTH, "كلمة السر لا يمكن ان تكون خاليه", ""),
    ("Password and password confirmation are not identical.", BOTH, "كلمة السر و تأكييد كلمة السر غير متطابقتان", ""),
    ("Password changed sucessfully", BOTH, "كلمة السر تم تغييرها بنجاح", ""),
    ("New user name can not be empty", BOTH, "اسم مستخدم جديد لا يمكن ان يكون خالي", ""),
    ("Already Exist", BOTH, "موجود مسبقا", ""),
    ("Selected file already exists in the drop list", BOTH, "الملف الذي اخترته موجود مسبقا", ""),
]
BROWSE = [
    ("Select folder containing the database file - Users.dB  !", BOTH,
     "اختر الفهرس الموجود به قاعدة البيانات في ملف  Users.dB", ""),
    ("Folders", BOTH, "المجلدات", ""),
    ("Database Files", BOTH, "ملقات قاعدة البيانات", ""),
    ("OK", BOTH, "موافق", ""),
]
HARFIXMAIN = [
    ("Harfix Start Menu", BOTH, "قائمة البداية - حرفكس", ""),
    ("Lessons", BOTH, "الدروس", ""),
    ("Training", BOTH, "التدريب", ""),
    ("Games", BOTH, "الالعاب", ""),
    ("Learn new lessons", BOTH, "تعلم دروس جديدة", ""),
    ("Keyboard training module", BOTH, "جزء تدريب الكتابة", ""),
    ("Interactive typing training games", BOTH, "العاب تدريب الكتابة التفاعلية", ""),
]
CONTEXTS = {"Login": LOGIN, "Browse": BROWSE, "HarfixMain": HARFIXMAIN}


def text_for(row, file_name):
    source, ar_ar, ar_eg, en = row
    if file_name == "ar_en_us.ts":
        return en
    if file_name == "ar_ar_eg.ts":
        return ar_eg
    return ar_eg if ar_ar is BOTH else ar_ar


def block(rows, file_name):
    lines = []
    for row in rows:
        translation = text_for(row, file_name)
        if translation is None:
            continue
        lines.append(tsfile.message(row[0], translation, one_line=True))
    return "".join(lines)


def main():
    for file_name in ("ar_en_us.ts", "ar_ar_ar.ts", "ar_ar_eg.ts"):
        path = os.path.join(LANG, file_name)
        content = tsfile.read(path)
        for name, rows in CONTEXTS.items():
            content = tsfile.replace_context(content, name, block(rows, file_name))
        tsfile.write(path, content)


if __name__ == "__main__":
    main()
