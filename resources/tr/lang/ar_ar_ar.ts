<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
    <message><source>Error</source><translation>خطأ</translation></message>
    <message><source>Couldn't open database file  </source><translation>تعذّر فتح ملف قاعدة البيانات  </translation></message>
    <message><source>Couldn't open users database file.</source><translation>تعذّر فتح ملف قاعدة بيانات المستخدمين.</translation></message>
    <message><source>Couldn't open the database file.</source><translation>تعذّر فتح ملف قاعدة البيانات.</translation></message>
    <message><source>database file version does not match</source><translation>إصدار ملف قاعدة البيانات غير مطابق</translation></message>
    <message><source>Username already exists</source><translation>اسم المستخدم موجود من قبل</translation></message>
    <message><source>Done</source><translation>تم</translation></message>
    <message><source>New username has been created</source><translation>تم إنشاء اسم المستخدم الجديد</translation></message>
    <message><source>Suceed</source><translation>نجاح</translation></message>
    <message><source>Username removed successfully</source><translation>تم حذف اسم المستخدم بنجاح</translation></message>
    <message><source>False password</source><translation>كلمة المرور خاطئة</translation></message>
</context>
<context>
    <name>Login</name>
</context>
<context>
    <name>Browse</name>
</context>
<context>
    <name>HarfixMain</name>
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
