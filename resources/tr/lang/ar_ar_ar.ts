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
    <message><source>key_R1_1</source><translation>ذ</translation></message>
    <message><source>Shift_R1_1</source><translation>ّ</translation></message>
    <message><source>key_R1_2</source><translation>1</translation></message>
    <message><source>Shift_R1_2</source><translation>!</translation></message>
    <message><source>key_R1_3</source><translation>2</translation></message>
    <message><source>Shift_R1_3</source><translation>@</translation></message>
    <message><source>key_R1_4</source><translation>3</translation></message>
    <message><source>Shift_R1_4</source><translation>#</translation></message>
    <message><source>key_R1_5</source><translation>4</translation></message>
    <message><source>Shift_R1_5</source><translation>$</translation></message>
    <message><source>key_R1_6</source><translation>5</translation></message>
    <message><source>Shift_R1_6</source><translation>٪</translation></message>
    <message><source>key_R1_7</source><translation>6</translation></message>
    <message><source>Shift_R1_7</source><translation>^</translation></message>
    <message><source>key_R1_8</source><translation>7</translation></message>
    <message><source>Shift_R1_8</source><translation>&amp;&amp;</translation></message>
    <message><source>key_R1_9</source><translation>8</translation></message>
    <message><source>Shift_R1_9</source><translation>*</translation></message>
    <message><source>key_R1_10</source><translation>9</translation></message>
    <message><source>Shift_R1_10</source><translation>)</translation></message>
    <message><source>key_R1_11</source><translation>0</translation></message>
    <message><source>Shift_R1_11</source><translation>(</translation></message>
    <message><source>key_R1_12</source><translation>-</translation></message>
    <message><source>Shift_R1_12</source><translation>ـ</translation></message>
    <message><source>key_R1_13</source><translation>=</translation></message>
    <message><source>Shift_R1_13</source><translation>+</translation></message>
    <message><source>key_R2_1</source><translation>ض</translation></message>
    <message><source>Shift_R2_1</source><translation>َ</translation></message>
    <message><source>key_R2_2</source><translation>ص</translation></message>
    <message><source>Shift_R2_2</source><translation>ً</translation></message>
    <message><source>key_R2_3</source><translation>ث</translation></message>
    <message><source>Shift_R2_3</source><translation>ُ</translation></message>
    <message><source>key_R2_4</source><translation>ق</translation></message>
    <message><source>Shift_R2_4</source><translation>ٌ</translation></message>
    <message><source>key_R2_5</source><translation>ف</translation></message>
    <message><source>Shift_R2_5</source><translation>ل</translation></message>
    <message><source>key_R2_6</source><translation>غ</translation></message>
    <message><source>Shift_R2_6</source><translation>إ</translation></message>
    <message><source>key_R2_7</source><translation>ع</translation></message>
    <message><source>Shift_R2_7</source><translation>‘</translation></message>
    <message><source>key_R2_8</source><translation>ه</translation></message>
    <message><source>Shift_R2_8</source><translation>÷</translation></message>
    <message><source>key_R2_9</source><translation>خ</translation></message>
    <message><source>Shift_R2_9</source><translation>×</translation></message>
    <message><source>key_R2_10</source><translation>ح</translation></message>
    <message><source>Shift_R2_10</source><translation>؛</translation></message>
    <message><source>key_R2_11</source><translation>ج</translation></message>
    <message><source>Shift_R2_11</source><translation>&lt;</translation></message>
    <message><source>key_R2_12</source><translation>د</translation></message>
    <message><source>Shift_R2_12</source><translation>&gt;</translation></message>
    <message><source>key_R3_1</source><translation>ش</translation></message>
    <message><source>Shift_R3_1</source><translation>ِ</translation></message>
    <message><source>key_R3_2</source><translation>س</translation></message>
    <message><source>Shift_R3_2</source><translation>ٍ</translation></message>
    <message><source>key_R3_3</source><translation>ي</translation></message>
    <message><source>Shift_R3_3</source><translation>]</translation></message>
    <message><source>key_R3_4</source><translation>ب</translation></message>
    <message><source>Shift_R3_4</source><translation>[</translation></message>
    <message><source>key_R3_5</source><translation>ل</translation></message>
    <message><source>Shift_R3_5</source><translation>ل</translation></message>
    <message><source>key_R3_6</source><translation>ا</translation></message>
    <message><source>Shift_R3_6</source><translation>أ</translation></message>
    <message><source>key_R3_7</source><translation>ت</translation></message>
    <message><source>Shift_R3_7</source><translation>ـ</translation></message>
    <message><source>key_R3_8</source><translation>ن</translation></message>
    <message><source>Shift_R3_8</source><translation>،</translation></message>
    <message><source>key_R3_9</source><translation>م</translation></message>
    <message><source>Shift_R3_9</source><translation>/</translation></message>
    <message><source>key_R3_10</source><translation>ك</translation></message>
    <message><source>Shift_R3_10</source><translation>:</translation></message>
    <message><source>key_R3_11</source><translation>ط</translation></message>
    <message><source>Shift_R3_11</source><translation>&quot;</translation></message>
    <message><source>key_R3_12</source><translation>\</translation></message>
    <message><source>Shift_R3_12</source><translation>|</translation></message>
    <message><source>key_R4_1</source><translation>٫</translation></message>
    <message><source>Shift_R4_1</source><translation>٬</translation></message>
    <message><source>key_R4_2</source><translation>ئ</translation></message>
    <message><source>Shift_R4_2</source><translation>~</translation></message>
    <message><source>key_R4_3</source><translation>ء</translation></message>
    <message><source>Shift_R4_3</source><translation>ْ</translation></message>
    <message><source>key_R4_4</source><translation>ؤ</translation></message>
    <message><source>Shift_R4_4</source><translation>}</translation></message>
    <message><source>key_R4_5</source><translation>ر</translation></message>
    <message><source>Shift_R4_5</source><translation>{</translation></message>
    <message><source>key_R4_6</source><translation>لا</translation></message>
    <message><source>Shift_R4_6</source><translation>لا</translation></message>
    <message><source>key_R4_7</source><translation>ى</translation></message>
    <message><source>Shift_R4_7</source><translation>آ</translation></message>
    <message><source>key_R4_8</source><translation>ة</translation></message>
    <message><source>Shift_R4_8</source><translation>’</translation></message>
    <message><source>key_R4_9</source><translation>و</translation></message>
    <message><source>Shift_R4_9</source><translation>,</translation></message>
    <message><source>key_R4_10</source><translation>ز</translation></message>
    <message><source>Shift_R4_10</source><translation>.</translation></message>
    <message><source>key_R4_11</source><translation>ظ</translation></message>
    <message><source>Shift_R4_11</source><translation>؟</translation></message>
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
    <message><source>Form</source><translation>لعبة حروف الفضاء</translation></message>
    <message><source>Score</source><translation>نقاط</translation></message>
    <message><source>0</source><translation>0</translation></message>
    <message><source>Level</source><translation>المستوى</translation></message>
    <message><source>1</source><translation>1</translation></message>
    <message><source>Hit Rate</source><translation>سرعة الطرق</translation></message>
    <message><source>%</source><translation>%</translation></message>
</context>
</TS>
