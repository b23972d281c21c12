<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
</context>
<context>
    <name>Login</name>
    <message><source>Login</source><translation>الدخول Windows KB</translation></message>
    <message><source>Database</source><translation>قاعدة البيانات</translation></message>
    <message><source>Username</source><translation>اسم المستخدم</translation></message>
    <message><source>Password</source><translation>كلمة السر</translation></message>
    <message><source>Create User</source><translation>انشاء مستخدم</translation></message>
    <message><source>Delete User</source><translation>حذف مستخدم</translation></message>
    <message><source>Change Password</source><translation>تغير كلمة السر</translation></message>
    <message><source>LOGIN</source><translation>الدخول</translation></message>
    <message><source>...</source><translation>...</translation></message>
    <message><source>Error</source><translation>خطأ</translation></message>
    <message><source>Current password</source><translation>كلمة السر الحالية</translation></message>
    <message><source>Your current password in the password field is empty</source><translation>كلمة السر الحاليه  في حقل كلمة السر خاليه</translation></message>
    <message><source>Wrong login password, please correct it</source><translation>كلمة السر خطأ ، من فضلك صححها</translation></message>
    <message><source>Could not connect to database</source><translation>لم استطع الاتصال بقاعدة البيانات</translation></message>
    <message><source>Couldn't open database file.</source><translation>لم اتمكن فتح ملف قاعدة البيانات التالي</translation></message>
    <message><source>Setting file does not exist in program folder and extraction failed, please reinstall</source><translation>ملف الاعدادات غير موجود بمجلد الملف و تعذر استخراجه، من فضلك اعد التنصيب</translation></message>
    <message><source>Users file does not exist in program folder and extraction failed, please reinstall</source><translation>ملف قاعدة بيانات المستخدمين غير موجود في فهرس الملف و تعذر استخراجه، من فضلك اعد التنصيب</translation></message>
    <message><source>Couldn't create activity log table in users database, please check and restart the program </source><translation>تعذر انشاء جدول الحركة في قاعدة بيانات المستخدمين، من فضلك راجع و اعد تشغيل البرنامج</translation></message>
    <message><source>Couldn't create Setting table in users database, please check and restart the program </source><translation>تعذر انشاء جدول الاعدادات في قاعدة بيانات الاعدادات من فضلك راجع و اعد تشغيل البرنامج</translation></message>
    <message><source>New user name</source><translation>اسم مستخدم جديد</translation></message>
    <message><source>New password</source><translation>كلمة سر جديدة</translation></message>
    <message><source>Confirm password</source><translation>تأكييد كلمة السر</translation></message>
    <message><source>OK</source><translation>موافق</translation></message>
    <message><source>Done</source><translation>تم بنجاح</translation></message>
    <message><source>Password can not be empty</source><translation>كلمة السر لا يمكن ان تكون خاليه</translation></message>
    <message><source>Password and password confirmation are not identical.</source><translation>كلمة السر و تأكييد كلمة السر غير متطابقتان</translation></message>
    <message><source>Password changed sucessfully</source><translation>كلمة السر تم تغييرها بنجاح</translation></message>
    <message><source>New user name can not be empty</source><translation>اسم مستخدم جديد لا يمكن ان يكون خالي</translation></message>
    <message><source>Already Exist</source><translation>موجود مسبقا</translation></message>
    <message><source>Selected file already exists in the drop list</source><translation>الملف الذي اخترته موجود مسبقا</translation></message>
</context>
<context>
    <name>Browse</name>
    <message><source>Select folder containing the database file - Users.dB  !</source><translation>اختر الفهرس الموجود به قاعدة البيانات في ملف  Users.dB</translation></message>
    <message><source>Folders</source><translation>المجلدات</translation></message>
    <message><source>Database Files</source><translation>ملقات قاعدة البيانات</translation></message>
    <message><source>OK</source><translation>موافق</translation></message>
</context>
<context>
    <name>HarfixMain</name>
    <message><source>Harfix Start Menu</source><translation>قائمة البداية - حرفكس</translation></message>
    <message><source>Lessons</source><translation>الدروس</translation></message>
    <message><source>Training</source><translation>التدريب</translation></message>
    <message><source>Games</source><translation>الالعاب</translation></message>
    <message><source>Learn new lessons</source><translation>تعلم دروس جديدة</translation></message>
    <message><source>Keyboard training module</source><translation>جزء تدريب الكتابة</translation></message>
    <message><source>Interactive typing training games</source><translation>العاب تدريب الكتابة التفاعلية</translation></message>
</context>
<context>
    <name>KeyBoardMap</name>
</context>
<context>
    <name>HandView</name>
</context>
<context>
    <name>practising</name>
</context>
<context>
    <name>Lessons</name>
</context>
<context>
    <name>GameSelectionWindow</name>
</context>
<context>
    <name>game1</name>
</context>
<context>
    <name>GamespaceWindow</name>
</context>
</TS>
